/*
 * Pads console text to a width counted in code points. CharacterCount counts every byte that is
 * not a UTF-8 continuation byte. The pad functions add width minus that count in blanks, or none
 * when the text is already as wide or wider.
 */
#include "frontend/TextLayout.h"

namespace fjelmira {

std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        // Continuation bytes (10xxxxxx) belong to the character before them.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

std::string PadRightColumns(std::string_view text, std::size_t width) {
    std::string padded(text);
    const std::size_t count = CharacterCount(text);
    if (count < width) {
        padded.append(width - count, ' ');
    }
    return padded;
}

std::string PadLeftColumns(std::string_view text, std::size_t width) {
    const std::size_t count = CharacterCount(text);
    // Example: "Skjermstørrelse" is 16 bytes but 15 characters, so a width of 18 adds 3 blanks.
    std::string padded(count < width ? width - count : 0, ' ');
    padded += text;
    return padded;
}

}  // namespace fjelmira
