// A POSIX system keeps no Windows registry: the monitor key is never there, so discovery finds
// no monitor and the run says so.
#pragma once

#include "discovery/Registry.h"

namespace fjelmira::platform {

class NoRegistry final : public Registry {
  public:
    OpenKey Open(const Key* /*parent*/, std::string_view /*path*/) override { return nullptr; }
    std::vector<std::string> SubkeyNames(const Key& /*key*/) override { return {}; }
    RegistryValue Read(const Key& /*key*/, std::string_view /*name*/) override { return {}; }
};

}  // namespace fjelmira::platform
