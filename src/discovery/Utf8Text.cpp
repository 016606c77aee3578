#include "discovery/Utf8Text.h"

#include "decoding/Utf8Reading.h"

namespace fjelmira {

namespace {

void AppendUtf16(std::u16string& units, char32_t c) {
    if (c < 0x10000) {
        units += static_cast<char16_t>(c);
        return;
    }
    const char32_t offset = c - 0x10000;
    units += static_cast<char16_t>(0xD800 + (offset >> 10));
    units += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
}

}  // namespace

std::u16string ToUtf16Units(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t position = 0; position < utf8.size();) {
        const Utf8Character c = ReadUtf8Character(utf8, position);
        position += c.Length;
        if (c.WellFormed) {
            AppendUtf16(units, c.CodePoint);
        } else {
            // A U+FFFD per bad byte rather than per sequence, so that two names that differ
            // only in how many bad bytes they hold still order apart.
            units.append(c.Length, static_cast<char16_t>(kReplacementCharacter));
        }
    }
    return units;
}

bool IsBlank(std::string_view utf8) {
    for (std::size_t position = 0; position < utf8.size();) {
        const Utf8Character c = ReadUtf8Character(utf8, position);
        if (!IsUnicodeWhiteSpace(c.CodePoint)) {
            return false;
        }
        position += c.Length;
    }
    return true;
}

}  // namespace fjelmira
