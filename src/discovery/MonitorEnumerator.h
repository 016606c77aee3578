// The monitors Windows knows, read from the registry and joined with the active display paths.
#pragma once

#include <vector>

#include "discovery/MonitorDevice.h"
#include "platform/Host.h"

namespace fjelmira {

class MonitorEnumerator {
  public:
    MonitorEnumerator() = delete;

    // The monitors with a stored EDID, connected ones first; with all false only those
    // connected now. An empty list means no monitor with an EDID was found.
    static std::vector<MonitorDevice> Enumerate(bool all, platform::Host& host);
};

}  // namespace fjelmira
