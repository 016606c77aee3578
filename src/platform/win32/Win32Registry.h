// The registry of the running Windows, read only.
#pragma once

#include "discovery/Registry.h"

namespace fjelmira::platform {

class Win32Registry final : public Registry {
  public:
    OpenKey Open(const Key* parent, std::string_view path) override;
    std::vector<std::string> SubkeyNames(const Key& key) override;
    RegistryValue Read(const Key& key, std::string_view name) override;
};

}  // namespace fjelmira::platform
