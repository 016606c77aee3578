// One decoded EDID with the monitor it came from (none for a file given on the command line).
#pragma once

#include <optional>

#include "decoding/EdidInfo.h"
#include "discovery/MonitorDevice.h"

namespace fjelmira {

struct MonitorResult {
    std::optional<MonitorDevice> Device;
    EdidInfo Info;
};

}  // namespace fjelmira
