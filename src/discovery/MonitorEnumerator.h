// The monitors Windows knows, read from the registry and joined with the active display paths.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "discovery/DisplayConfiguration.h"
#include "discovery/MonitorDevice.h"
#include "discovery/Registry.h"

namespace fjelmira {

class MonitorEnumerator {
  public:
    MonitorEnumerator() = delete;

    // What the display configuration knows of one monitor that is connected now.
    struct TargetInfo {
        std::optional<std::string> FriendlyName;  // none when blank
        std::string Connection;
        std::optional<std::string> GdiName;  // none when the source name cannot be read
    };
    // Keyed by the upper-cased instance identifier (DISPLAY\ABC1234\5&1A2B3C4D&0&UID4352).
    using ActiveTargets = std::map<std::string, TargetInfo>;

    // The monitors with a stored EDID, connected ones first; with all false only those
    // connected now. An empty list means no monitor with an EDID was found. Throws when access
    // to a key is denied or a key's subkeys cannot be listed, after closing every key it opened.
    static std::vector<MonitorDevice> Enumerate(bool all, Registry& registry,
                                                DisplayConfiguration& display);

    // The monitors on active display paths; empty when the display configuration is missing
    // or its query fails. When two paths lead to one monitor, the later path's names win.
    static ActiveTargets GetActiveTargets(DisplayConfiguration& display);

    // \\?\DISPLAY#ABC1234#5&1a2b3c4d&0&UID4352#{e6f07b5f-...} gives
    // DISPLAY\ABC1234\5&1a2b3c4d&0&UID4352; none for a path of fewer than three parts.
    static std::optional<std::string> DevicePathToInstanceId(std::string_view devicePath);

    // The connection text of each known output technology.
    static const std::map<std::uint32_t, std::string>& ConnectionNames();
    // The ConnectionNames text, or "Type " and the number for a technology without one.
    static std::string ConnectionText(std::uint32_t outputTechnology);
};

}  // namespace fjelmira
