// Column layout of console text. Widths count characters, not UTF-8 bytes, so a label such as
// "Skjermstørrelse" lines up with its ASCII neighbours.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fjelmira {

// The number of characters (code points) in UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

// text followed by blanks up to width characters; a longer text is returned whole.
std::string PadRightColumns(std::string_view text, std::size_t width);

// Blanks followed by text up to width characters; a longer text is returned whole.
std::string PadLeftColumns(std::string_view text, std::size_t width);

}  // namespace fjelmira
