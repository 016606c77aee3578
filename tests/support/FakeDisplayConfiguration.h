// Active display paths for discovery tests: each path names its target and its source as the
// test says, and a request for a path the fake did not hand out fails.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "discovery/DisplayConfiguration.h"

namespace fjelmira::testing {

class FakeDisplayConfiguration final : public DisplayConfiguration {
  public:
    struct Path {
        std::optional<DisplayTargetName> Target;  // none: the target-name request fails
        std::optional<std::string> GdiName;       // none: the source-name request fails
    };

    std::vector<Path> Paths;
    bool Unavailable = false;  // the interface is missing
    bool QueryFails = false;   // the query of the active paths fails
    int Queries = 0;

    std::optional<std::vector<DisplayPath>> ActivePaths() override {
        ++Queries;
        if (Unavailable) {
            throw DisplayConfigurationUnavailable("user32.dll mangler QueryDisplayConfig");
        }
        if (QueryFails) {
            return std::nullopt;
        }
        // Distinct numbers on two adapters, so that a request sent with the wrong end's
        // identifiers finds nothing.
        std::vector<DisplayPath> paths;
        for (std::size_t i = 0; i < Paths.size(); ++i) {
            const auto id = static_cast<std::uint32_t>(i);
            paths.push_back({.Source = {.AdapterLow = 1, .AdapterHigh = 0, .Id = id},
                             .Target = {.AdapterLow = 2, .AdapterHigh = 7, .Id = id}});
        }
        return paths;
    }

    std::optional<DisplayTargetName> TargetName(const DisplayDeviceId& target) override {
        if (target.AdapterLow != 2 || target.AdapterHigh != 7 || target.Id >= Paths.size()) {
            return std::nullopt;
        }
        return Paths[target.Id].Target;
    }

    std::optional<std::string> SourceGdiName(const DisplayDeviceId& source) override {
        if (source.AdapterLow != 1 || source.AdapterHigh != 0 || source.Id >= Paths.size()) {
            return std::nullopt;
        }
        return Paths[source.Id].GdiName;
    }
};

}  // namespace fjelmira::testing
