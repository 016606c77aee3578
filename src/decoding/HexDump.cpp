#include <cstdio>

#include "decoding/EdidParser.h"

namespace fjelmira {

std::vector<std::string> EdidParser::HexDump(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size(); start += 16) {
        char offset[24];
        std::snprintf(offset, sizeof offset, "%04zX", start);
        std::string line = offset;
        line += ' ';
        const std::size_t end = std::min(bytes.size(), start + 16);
        for (std::size_t i = start; i < end; ++i) {
            line += ' ';
            line += kDigits[bytes[i] >> 4];
            line += kDigits[bytes[i] & 0x0F];
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace fjelmira
