/*
 * Writes bytes as dump lines of up to 16 bytes each, every line led by its offset in at least four
 * upper-case hex digits and two blanks.
 */
#include <algorithm>

#include "decoding/EdidParser.h"
#include "decoding/HexText.h"

namespace fjelmira {

std::vector<std::string> EdidParser::HexDump(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kBytesPerLine = 16;
    constexpr int kOffsetDigits = 4;
    std::vector<std::string> lines;
    // Rounded up: 130 bytes make 9 lines, and no bytes make none.
    lines.reserve((bytes.size() + kBytesPerLine - 1) / kBytesPerLine);
    for (std::size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
        std::string line;
        line.reserve(kOffsetDigits + 2 + 3 * kBytesPerLine);
        // Four digits, more only when the offset needs them.
        line += HexText(start, kOffsetDigits);
        line += "  ";
        // The min keeps the last, shorter line inside the span: for 130 bytes it holds 2.
        AppendHexBytes(line, bytes.subspan(start, std::min(kBytesPerLine, bytes.size() - start)),
                       " ");
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace fjelmira
