// The modes collected while the supported-modes list is built, keyed by mode text and
// enumerated in the order their keys were first added.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "decoding/EdidInfo.h"

namespace fjelmira {

class ModeMap {
  public:
    // The entry of key, or nullptr.
    DisplayMode* Find(const std::string& key);
    // Adds mode under key; key must not be present yet.
    void Add(std::string key, DisplayMode mode);
    // The entries in first-insertion order.
    const std::vector<DisplayMode>& Entries() const { return entries_; }

  private:
    std::vector<DisplayMode> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace fjelmira
