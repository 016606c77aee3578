// Flag bytes whose set bits are shown as a list of names ("48 kHz, 96 kHz", "8/10").
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "decoding/EdidParser.h"

namespace fjelmira {

// The name of one flag bit of a byte.
struct BitName {
    int Bit = 0;
    std::string_view Name;
};

// The names of bits 0, 1, 2 ... of a byte, in rising bit order.
template <std::size_t N>
constexpr std::array<BitName, N> ByRisingBit(const std::array<std::string_view, N>& names) {
    std::array<BitName, N> table{};
    for (std::size_t bit = 0; bit < N; ++bit) {
        table[bit] = {.Bit = static_cast<int>(bit), .Name = names[bit]};
    }
    return table;
}

// prefix, then the names whose bits are set in value, in the order given, with separator
// between each two; the empty text when none is set. The line is measured first so it is made
// at its final size.
template <std::size_t N>
std::string ListOfSetBits(std::string_view prefix, std::uint8_t value,
                          const std::array<BitName, N>& names, std::string_view separator) {
    std::size_t size = prefix.size();
    std::size_t count = 0;
    for (const auto& name : names) {
        if (EdidParser::IsBitSet(value, name.Bit)) {
            size += name.Name.size();
            ++count;
        }
    }
    if (count == 0) {
        return {};
    }
    std::string text(size + (count - 1) * separator.size(), '\0');
    char* out = std::copy(prefix.begin(), prefix.end(), text.data());
    bool first = true;
    for (const auto& name : names) {
        if (EdidParser::IsBitSet(value, name.Bit)) {
            if (!first) {
                out = std::copy(separator.begin(), separator.end(), out);
            }
            out = std::copy(name.Name.begin(), name.Name.end(), out);
            first = false;
        }
    }
    return text;
}

}  // namespace fjelmira
