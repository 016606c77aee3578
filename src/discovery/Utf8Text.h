// The few questions discovery asks of UTF-8 texts that come from the system: how they order
// as UTF-16 (the system's own order) and whether they are blank.
#pragma once

#include <string>
#include <string_view>

namespace fjelmira {

// The text's UTF-16 code units; each byte of an ill-formed sequence becomes U+FFFD.
std::u16string ToUtf16Units(std::string_view utf8);

// True for an empty text and for one made only of Unicode white space.
bool IsBlank(std::string_view utf8);

}  // namespace fjelmira
