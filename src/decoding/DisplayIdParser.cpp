// DisplayID sections. Not decoded yet: the section is reported by name and checksum only.
#include "decoding/EdidParser.h"

namespace fjelmira {

const std::map<int, std::string_view> EdidParser::DisplayIdBlockNames = {};
const std::map<int, std::string_view> EdidParser::DisplayIdProductTypes = {};
const std::map<int, std::string_view> EdidParser::DisplayIdUseCases = {};

DisplayIdExtension EdidParser::ParseDisplayId(ByteView /*section*/, bool checksumOk) {
    DisplayIdExtension displayId;
    displayId.Name = "DisplayID";
    displayId.ChecksumOk = checksumOk;
    return displayId;
}

}  // namespace fjelmira
