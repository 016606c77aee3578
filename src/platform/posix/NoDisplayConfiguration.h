// A POSIX system has no Windows display configuration: no monitor counts as connected.
#pragma once

#include "discovery/DisplayConfiguration.h"

namespace fjelmira::platform {

class NoDisplayConfiguration final : public DisplayConfiguration {
  public:
    std::optional<std::vector<DisplayPath>> ActivePaths() override { return std::nullopt; }
    std::optional<DisplayTargetName> TargetName(const DisplayDeviceId& /*target*/) override {
        return std::nullopt;
    }
    std::optional<std::string> SourceGdiName(const DisplayDeviceId& /*source*/) override {
        return std::nullopt;
    }
};

}  // namespace fjelmira::platform
