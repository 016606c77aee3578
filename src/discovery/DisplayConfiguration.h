// The window system's display configuration, reduced to what discovery asks of it: which
// display paths are active, and the names at both ends of each.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fjelmira {

// One end of a display path as the system identifies it: the adapter and the source or target
// number on it.
struct DisplayDeviceId {
    std::uint32_t AdapterLow = 0;
    std::int32_t AdapterHigh = 0;
    std::uint32_t Id = 0;
};

struct DisplayPath {
    DisplayDeviceId Source;
    DisplayDeviceId Target;
};

// What the system names a path's target (the monitor).
struct DisplayTargetName {
    std::uint32_t OutputTechnology = 0;
    std::string FriendlyName;  // as the system gives it, possibly empty or blank
    std::string DevicePath;    // \\?\DISPLAY#ABC1234#5&1a2b3c4d&0&UID4352#{...}
};

// The system has no display configuration to ask (an old system, a missing entry point).
class DisplayConfigurationUnavailable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DisplayConfiguration {
  public:
    virtual ~DisplayConfiguration() = default;

    // The active paths in the system's order; none when the query fails. Throws
    // DisplayConfigurationUnavailable when the interface is missing.
    virtual std::optional<std::vector<DisplayPath>> ActivePaths() = 0;
    // None when the request fails.
    virtual std::optional<DisplayTargetName> TargetName(const DisplayDeviceId& target) = 0;
    // The GDI name of the source (\\.\DISPLAY1), possibly empty; none when the request fails.
    virtual std::optional<std::string> SourceGdiName(const DisplayDeviceId& source) = 0;
};

}  // namespace fjelmira
