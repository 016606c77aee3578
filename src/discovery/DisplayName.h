// The name a report gives a monitor.
#pragma once

#include <string>
#include <string_view>

#include "decoding/EdidInfo.h"
#include "discovery/MonitorDevice.h"

namespace fjelmira {

// The EDID's monitor name, else the friendly name, else the device description, else fallback
// ("EDID" on the console). Only a missing name moves on: an empty one is used as it is.
// device is null for an EDID read from a file.
std::string DisplayName(const MonitorDevice* device, const EdidInfo& info,
                        std::string_view fallback);

}  // namespace fjelmira
