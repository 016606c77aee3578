// The merged supported-modes list. Not built yet: every EDID reports an empty list.
#include "decoding/EdidParser.h"
#include "decoding/ModeMap.h"

namespace fjelmira {

std::vector<DisplayMode> EdidParser::BuildModes(const EdidInfo& /*info*/) {
    return {};
}

}  // namespace fjelmira
