#include "discovery/Utf8Text.h"

#include <cstdint>

namespace fjelmira {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point at position and moves past it; an ill-formed sequence (a stray
// continuation byte, a truncated or overlong form, a surrogate, a value above U+10FFFF) gives
// U+FFFD for its first byte alone.
char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    ++position;
    if (lead < 0x80) {
        return lead;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 1;
        value = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 2;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 3;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return kReplacement;
    }
    if (text.size() - position < length) {
        return kReplacement;
    }
    for (std::size_t i = 0; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[position + i]);
        if ((next & 0xC0u) != 0x80u) {
            return kReplacement;
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kReplacement;
    }
    position += length;
    return value;
}

// The white space characters of Unicode (property White_Space).
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace

std::u16string ToUtf16Units(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    std::size_t position = 0;
    while (position < utf8.size()) {
        const char32_t c = NextCodePoint(utf8, position);
        if (c < 0x10000) {
            units += static_cast<char16_t>(c);
        } else {
            const char32_t offset = c - 0x10000;
            units += static_cast<char16_t>(0xD800 + (offset >> 10));
            units += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        }
    }
    return units;
}

bool IsBlank(std::string_view utf8) {
    std::size_t position = 0;
    while (position < utf8.size()) {
        if (!IsWhiteSpace(NextCodePoint(utf8, position))) {
            return false;
        }
    }
    return true;
}

std::string ToUpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

}  // namespace fjelmira
