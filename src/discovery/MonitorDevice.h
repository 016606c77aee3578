// One monitor that discovery found: its identity, what the display configuration says of it,
// and its raw EDID bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fjelmira {

struct MonitorDevice {
    std::string InstanceId;  // DISPLAY\ABC1234\5&1a2b3c4d&0&UID4352
    std::string HardwareId;  // ABC1234
    std::optional<std::string> DeviceDesc;
    std::optional<std::string> FriendlyName;
    std::optional<std::string> Connection;
    std::optional<std::string> GdiName;  // \\.\DISPLAY1
    std::string RegistryKey;
    std::vector<std::uint8_t> Edid;
    bool Active = false;

    // InstanceId split at every character Windows forbids in file names (and at '&'),
    // empty parts dropped, joined with '_': DISPLAY_ABC1234_5_1a2b3c4d_0_UID4352.
    std::string FileSafeName() const;
};

}  // namespace fjelmira
