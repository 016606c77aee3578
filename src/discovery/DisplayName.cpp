/*
 * Picks a monitor's report name from the first present one of the EDID name, the device's friendly
 * name and its description, falling back to the given text.
 */
#include "discovery/DisplayName.h"

namespace fjelmira {

std::string DisplayName(const MonitorDevice* device, const EdidInfo& info,
                        std::string_view fallback) {
    if (info.MonitorName) {
        return *info.MonitorName;
    }
    if (device != nullptr) {
        if (device->FriendlyName) {
            return *device->FriendlyName;
        }
        if (device->DeviceDesc) {
            return *device->DeviceDesc;
        }
    }
    return std::string(fallback);
}

}  // namespace fjelmira
