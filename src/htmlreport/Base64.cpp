/*
 * Encodes bytes as standard Base64 with '=' padding. Each full group of three bytes is packed into
 * 24 bits and cut into four six-bit indexes into the alphabet. A last one or two bytes give two or
 * three characters, and padding brings the group to four.
 */
#include "htmlreport/Base64.h"

#include <string_view>

namespace fjelmira {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

char Sextet(std::uint32_t group, int shift) {
    return kAlphabet[(group >> shift) & 0x3FU];
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Reserves the exact output length: 5 bytes give (5 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += {Sextet(group, 18), Sextet(group, 12), Sextet(group, 6), Sextet(group, 0)};
    }
    // rest is 0, 1 or 2; with 0 nothing more is added, so empty input returns an empty string.
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        text += {Sextet(group, 18), Sextet(group, 12), '=', '='};
    } else if (rest == 2) {
        const std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        text += {Sextet(group, 18), Sextet(group, 12), Sextet(group, 6), '='};
    }
    return text;
}

}  // namespace fjelmira
