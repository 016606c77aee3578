// The few questions discovery asks of UTF-8 texts that come from the system: how they order
// as UTF-16 (the system's own order), whether they are blank, and their upper-case form.
#pragma once

#include <string>
#include <string_view>

namespace fjelmira {

// The text's UTF-16 code units; each ill-formed byte becomes U+FFFD.
std::u16string ToUtf16Units(std::string_view utf8);

// True for an empty text and for one made only of Unicode white space.
bool IsBlank(std::string_view utf8);

// Upper-cases the ASCII letters alone: device identifiers are ASCII, and a locale must never
// decide whether two of them are the same.
std::string ToUpperAscii(std::string_view text);

}  // namespace fjelmira
