// The modes collected while the supported-modes list is built, keyed by mode text and
// enumerated in the order their keys were first added.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "decoding/EdidInfo.h"

namespace fjelmira {

class ModeMap {
  public:
    // The key of a mode: width, "x", height, "i" or "p", "@", the refresh rounded half to even
    // to a whole number ("1920x1080p@60"). Modes with equal keys are one mode.
    static std::string Key(int width, int height, bool interlaced, double refreshHz);

    // The entry of key, or nullptr.
    DisplayMode* Find(std::string_view key);
    // Adds mode under key; key must not be present yet.
    void Add(std::string key, DisplayMode mode);
    std::size_t Size() const { return entries_.size(); }
    // The entries in first-insertion order.
    const std::vector<DisplayMode>& Entries() const { return entries_; }
    // Hands the entries over, in first-insertion order, and leaves the map empty.
    std::vector<DisplayMode> TakeEntries();

  private:
    // An EDID names a few dozen modes at most: a scan over the key hashes beats a node-based
    // map that allocates per entry.
    std::vector<std::size_t> hashes_;
    std::vector<std::string> keys_;
    std::vector<DisplayMode> entries_;
};

}  // namespace fjelmira
