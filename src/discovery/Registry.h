// Read access to the registry, reduced to what the monitor walk needs. The Windows build reads
// the real registry; other builds have none, and tests hand in one of their own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fjelmira {

// A value as the walk sees it: bytes (binary kinds), text (string kinds, expanded, without the
// terminating NUL), or nothing usable (missing, unreadable, or of another kind such as a list of
// texts or a number).
using RegistryValue = std::variant<std::monostate, std::vector<std::uint8_t>, std::string>;

class Registry {
  public:
    // An open key. Destroying it closes the key, so keys held in locals close in reverse order
    // of opening, also when an exception leaves the walk.
    class Key {
      public:
        virtual ~Key() = default;
        Key(const Key&) = delete;
        Key& operator=(const Key&) = delete;

      protected:
        Key() = default;
    };
    using OpenKey = std::unique_ptr<Key>;

    virtual ~Registry() = default;

    // Opens path below parent, or below HKEY_LOCAL_MACHINE when parent is null, for reading.
    // Null when the key cannot be opened; a denial of access throws instead, since it means the
    // list would silently lack monitors.
    virtual OpenKey Open(const Key* parent, std::string_view path) = 0;
    // The names of the key's subkeys in the registry's order; throws when they cannot be listed.
    virtual std::vector<std::string> SubkeyNames(const Key& key) = 0;
    virtual RegistryValue Read(const Key& key, std::string_view name) = 0;
};

}  // namespace fjelmira
