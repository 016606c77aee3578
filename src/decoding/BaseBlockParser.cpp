// The base block. Only the input check and the raw bytes so far.
#include "decoding/EdidDecodeError.h"
#include "decoding/EdidParser.h"

namespace fjelmira {

const std::array<EstablishedTiming, 17> EdidParser::EstablishedTimingTable = {};

EdidInfo EdidParser::Parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 128) {
        throw EdidDecodeError("EDID er for kort (" + std::to_string(bytes.size()) +
                              " byte, trenger minst 128).");
    }
    EdidInfo info;
    info.Raw.assign(bytes.begin(), bytes.end());
    info.SupportedModes = BuildModes(info);
    return info;
}

std::optional<DetailedTiming> EdidParser::ParseDetailedTiming(ByteView) {
    return std::nullopt;
}
std::optional<DisplayDescriptorInfo> EdidParser::ParseDescriptor(ByteView) {
    return std::nullopt;
}
std::string EdidParser::ReadAscii(ByteView) {
    return {};
}
int EdidParser::Bits(std::uint8_t value, int hi, int lo) {
    return (value >> lo) & ((1 << (hi - lo + 1)) - 1);
}

}  // namespace fjelmira
