#include <algorithm>

#include "decoding/EdidParser.h"

namespace fjelmira {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// The offset as four upper-case hex digits, more only when it needs them.
void AppendOffset(std::string& line, std::size_t offset) {
    int digits = 4;
    while (digits < 16 && (offset >> (4 * digits)) != 0) {
        ++digits;
    }
    for (int i = digits - 1; i >= 0; --i) {
        line += kHexDigits[(offset >> (4 * i)) & 0x0F];
    }
}

}  // namespace

std::vector<std::string> EdidParser::HexDump(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> lines;
    lines.reserve((bytes.size() + 15) / 16);
    for (std::size_t start = 0; start < bytes.size(); start += 16) {
        std::string line;
        line.reserve(6 + 3 * 16);
        AppendOffset(line, start);
        line += ' ';
        const std::size_t end = std::min(bytes.size(), start + 16);
        for (std::size_t i = start; i < end; ++i) {
            line += ' ';
            line += kHexDigits[bytes[i] >> 4];
            line += kHexDigits[bytes[i] & 0x0F];
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace fjelmira
