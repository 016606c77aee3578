// The monitors that are shown now, as the display configuration names them.
#include <string>

#include "decoding/AsciiCase.h"
#include "discovery/MonitorEnumerator.h"
#include "discovery/Utf8Text.h"

namespace fjelmira {

// Built once on the first call and shared by every later one. Codes it lacks, such as 7, fall
// through to the "Type" text in ConnectionText.
const std::map<std::uint32_t, std::string>& MonitorEnumerator::ConnectionNames() {
    static const std::map<std::uint32_t, std::string> names{
        {0, "VGA (HD15)"},
        {1, "S-Video"},
        {2, "Composite"},
        {3, "Component"},
        {4, "DVI"},
        {5, "HDMI"},
        {6, "LVDS"},
        {8, "D-Jpn"},
        {9, "SDI"},
        {10, "DisplayPort (ekstern)"},
        {11, "DisplayPort (intern)"},
        {12, "UDI (ekstern)"},
        {13, "UDI (intern)"},
        {14, "SDTV-dongle"},
        {15, "Miracast"},
        {16, "Indirect Wired"},
        {17, "Indirect Virtual"},
        {0x80000000u, "Intern panel"},
        {0xFFFFFFFFu, "Annet"},
    };
    return names;
}

std::string MonitorEnumerator::ConnectionText(std::uint32_t outputTechnology) {
    const auto& names = ConnectionNames();
    if (const auto found = names.find(outputTechnology); found != names.end()) {
        return found->second;
    }
    // An unlisted code stays visible as its number: 7 gives "Type 7".
    return "Type " + std::to_string(outputTechnology);
}

// Example: "\\?\DISPLAY#ABC1234#5&1a2b3c4d&0&UID4352#{...}" loses its prefix and the braced tail
// with the '#' before it. It then splits at '#' into DISPLAY, ABC1234 and 5&1a2b3c4d&0&UID4352,
// which are joined with '\'. Fewer than three parts give none.
std::optional<std::string> MonitorEnumerator::DevicePathToInstanceId(std::string_view devicePath) {
    std::string_view path = devicePath;
    // Drops any leading run of '\', '?' and '.', so both the "\\?\" and "\\.\" prefixes go. A path
    // made of nothing else ends up empty and fails for want of parts.
    const std::size_t start = path.find_first_not_of("\\?.");
    path.remove_prefix(start == std::string_view::npos ? path.size() : start);
    // The interface class GUID in braces follows the instance; a path that is nothing but the
    // braces is left whole and fails below for want of parts.
    if (const std::size_t brace = path.find('{'); brace != std::string_view::npos && brace > 0) {
        path = path.substr(0, brace);
        while (!path.empty() && path.back() == '#') {
            path.remove_suffix(1);
        }
    }
    std::string id;
    int parts = 0;
    while (!path.empty()) {
        const std::size_t hash = path.find('#');
        const std::string_view part = path.substr(0, hash);
        path.remove_prefix(hash == std::string_view::npos ? path.size() : hash + 1);
        // Doubled '#' gives empty parts, which add no separator and do not count toward the three.
        if (part.empty()) {
            continue;
        }
        if (parts > 0) {
            id += '\\';
        }
        id += part;
        ++parts;
    }
    if (parts < 3) {
        return std::nullopt;
    }
    return id;
}

namespace {

MonitorEnumerator::TargetInfo MakeTargetInfo(const DisplayTargetName& target,
                                             std::optional<std::string> gdiName) {
    MonitorEnumerator::TargetInfo info;
    // A blank friendly name leaves the field at its default instead of copying the blank text.
    if (!IsBlank(target.FriendlyName)) {
        info.FriendlyName = target.FriendlyName;
    }
    info.Connection = MonitorEnumerator::ConnectionText(target.OutputTechnology);
    info.GdiName = std::move(gdiName);
    return info;
}

}  // namespace

MonitorEnumerator::ActiveTargets MonitorEnumerator::GetActiveTargets(
    DisplayConfiguration& display) {
    ActiveTargets targets;
    try {
        const std::optional<std::vector<DisplayPath>> paths = display.ActivePaths();
        // A failed query gives an empty map, so no monitor counts as active.
        if (!paths) {
            return targets;
        }
        for (const DisplayPath& path : *paths) {
            const std::optional<DisplayTargetName> target = display.TargetName(path.Target);
            // A path whose target cannot be named, or whose device path yields no instance id, is
            // skipped without ending the walk.
            if (!target) {
                continue;
            }
            const std::optional<std::string> id = DevicePathToInstanceId(target->DevicePath);
            if (!id) {
                continue;
            }
            // Keyed in upper case because Enumerate looks targets up with ToUpperAscii of the
            // registry names. A later path to the same instance replaces the earlier entry.
            targets.insert_or_assign(ToUpperAscii(*id),
                                     MakeTargetInfo(*target, display.SourceGdiName(path.Source)));
        }
    } catch (const DisplayConfigurationUnavailable&) {
        // Without the interface no monitor counts as connected; the walk still lists them all
        // when asked to.
    }
    return targets;
}

}  // namespace fjelmira
