// CTA-861 extension blocks. The data block collection is not decoded yet: the block is
// reported by name and checksum only.
#include "decoding/EdidParser.h"

namespace fjelmira {

const std::map<int, std::string_view> EdidParser::VicNames = {};
const std::map<int, std::string_view> EdidParser::AudioFormatNames = {};
const std::array<std::string_view, 8> EdidParser::SpeakerNames = {};

CtaExtension EdidParser::ParseCta(ByteView /*block*/, bool checksumOk) {
    CtaExtension cta;
    cta.Name = "CTA-861";
    cta.ChecksumOk = checksumOk;
    return cta;
}

}  // namespace fjelmira
