// Files built into the program (the report's logo). The build generates the table from the
// assets folder, the same for every platform.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace fjelmira::platform {

struct EmbeddedResource {
    std::string_view Name;
    std::span<const std::uint8_t> Bytes;
};

// Every resource of the program, in the order the build listed them.
std::span<const EmbeddedResource> EmbeddedResources();

}  // namespace fjelmira::platform
