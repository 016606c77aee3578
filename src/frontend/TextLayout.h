// Column layout of console text. Widths count characters, not UTF-8 bytes, so a label such as
// "Skjermstørrelse" lines up with its ASCII neighbours.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fjelmira {

// The number of characters (code points) in UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

// text followed by blanks up to width characters; a longer text is returned whole.
std::string PadRight(std::string_view text, std::size_t width);

// Blanks followed by text up to width characters; a longer text is returned whole.
std::string PadLeft(std::string_view text, std::size_t width);

// The items with separator between each two.
std::string Join(const std::vector<std::string>& items, std::string_view separator);

}  // namespace fjelmira
