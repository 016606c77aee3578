// The registry walk over every monitor Windows has seen, joined with the active display paths.
#include "discovery/MonitorEnumerator.h"

#include <algorithm>

#include "decoding/AsciiCase.h"
#include "discovery/Utf8Text.h"

namespace fjelmira {

namespace {

constexpr std::string_view kDisplayEnumKey = "SYSTEM\\CurrentControlSet\\Enum\\DISPLAY";

// The part after the last semicolon of an INF-style "@monitor.inf,%name%;Generic PnP Monitor";
// a value that is not text gives no description.
std::optional<std::string> DescriptionOf(const RegistryValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::size_t semicolon = text->rfind(';');
    if (semicolon == std::string::npos) {
        return *text;
    }
    return text->substr(semicolon + 1);
}

// The EDID of one instance, or none when a key or the value is missing, not bytes, or empty.
std::optional<std::vector<std::uint8_t>> ReadEdid(Registry& registry,
                                                  const Registry::Key& instance) {
    const Registry::OpenKey parameters = registry.Open(&instance, "Device Parameters");
    if (!parameters) {
        return std::nullopt;
    }
    RegistryValue edid = registry.Read(*parameters, "EDID");
    auto* bytes = std::get_if<std::vector<std::uint8_t>>(&edid);
    if (bytes == nullptr || bytes->empty()) {
        return std::nullopt;
    }
    return std::move(*bytes);
}

std::optional<MonitorDevice> ReadMonitor(Registry& registry, const Registry::Key& model,
                                         const std::string& modelName,
                                         const std::string& instanceName,
                                         const MonitorEnumerator::TargetInfo* target) {
    const Registry::OpenKey instance = registry.Open(&model, instanceName);
    if (!instance) {
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> edid = ReadEdid(registry, *instance);
    if (!edid) {
        return std::nullopt;
    }
    MonitorDevice device;
    device.InstanceId = "DISPLAY\\" + modelName + "\\" + instanceName;
    device.HardwareId = modelName;
    device.DeviceDesc = DescriptionOf(registry.Read(*instance, "DeviceDesc"));
    if (target != nullptr) {
        device.FriendlyName = target->FriendlyName;
        device.Connection = target->Connection;
        device.GdiName = target->GdiName;
    }
    device.RegistryKey = "HKLM\\" + std::string(kDisplayEnumKey) + "\\" + modelName + "\\" +
                         instanceName + "\\Device Parameters";
    device.Edid = std::move(*edid);
    device.Active = target != nullptr;
    return device;
}

// Connected monitors first, each group by GDI name in the system's own ordinal UTF-16 order
// (\\.\DISPLAY10 before \\.\DISPLAY2); a missing name sorts last, as U+FFFF would.
void SortForReport(std::vector<MonitorDevice>& devices) {
    struct Keyed {
        bool Active;
        std::u16string GdiName;
        MonitorDevice* Device;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(devices.size());
    for (MonitorDevice& device : devices) {
        keyed.push_back(
            {device.Active,
             device.GdiName ? ToUtf16Units(*device.GdiName) : std::u16string(1, u'\uFFFF'),
             &device});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.Active != b.Active) {
            return a.Active;
        }
        return a.GdiName < b.GdiName;
    });
    std::vector<MonitorDevice> sorted;
    sorted.reserve(devices.size());
    for (const Keyed& entry : keyed) {
        sorted.push_back(std::move(*entry.Device));
    }
    devices = std::move(sorted);
}

}  // namespace

std::vector<MonitorDevice> MonitorEnumerator::Enumerate(bool all, Registry& registry,
                                                        DisplayConfiguration& display) {
    const ActiveTargets targets = GetActiveTargets(display);
    std::vector<MonitorDevice> devices;
    const Registry::OpenKey root = registry.Open(nullptr, kDisplayEnumKey);
    if (!root) {
        return devices;
    }
    for (const std::string& modelName : registry.SubkeyNames(*root)) {
        const Registry::OpenKey model = registry.Open(root.get(), modelName);
        if (!model) {
            continue;
        }
        for (const std::string& instanceName : registry.SubkeyNames(*model)) {
            const auto found =
                targets.find(ToUpperAscii("DISPLAY\\" + modelName + "\\" + instanceName));
            const TargetInfo* target = found == targets.end() ? nullptr : &found->second;
            if (target == nullptr && !all) {
                // A monitor left out is not even opened.
                continue;
            }
            if (std::optional<MonitorDevice> device =
                    ReadMonitor(registry, *model, modelName, instanceName, target)) {
                devices.push_back(std::move(*device));
            }
        }
    }
    SortForReport(devices);
    return devices;
}

}  // namespace fjelmira
