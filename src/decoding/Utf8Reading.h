// Reading UTF-8 texts one character at a time. The texts come from EDID bytes, the registry and
// the command line, so anything may stand in them; every reader of such a text (the JSON
// writer, discovery's ordering and blank test, the trimming of mode texts) shares this one rule
// for ill-formed bytes.
#pragma once

#include <cstddef>
#include <string_view>

namespace fjelmira {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Character {
    char32_t CodePoint = 0;  // U+FFFD for an ill-formed sequence
    std::size_t Length = 0;  // in bytes, at least 1
    bool WellFormed = true;
};

// The character that starts at text[at] (at < text.size()). An ill-formed sequence gives
// U+FFFD for its maximal subpart: the lead byte and the bytes after it that could still
// continue it, so reading goes on at the first byte that could not. A surrogate encoded in
// UTF-8 (ED A0..BF 80..BF) is no character on its own and is read whole as one ill-formed
// sequence.
Utf8Character ReadUtf8Character(std::string_view text, std::size_t at);

// The white space characters of Unicode (property White_Space).
constexpr bool IsUnicodeWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace fjelmira
