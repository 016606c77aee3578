// The modes collected while the supported-modes list is built, keyed by mode and enumerated in
// the order their keys were first added.
#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "decoding/EdidInfo.h"

namespace fjelmira {

// What makes two modes one: width, height, scan and the refresh rounded half to even to a whole
// number. Two keys are equal exactly when their texts ("1920x1080p@60") are.
struct ModeKey {
    int Width = 0;
    int Height = 0;
    bool Interlaced = false;
    double WholeRefreshHz = 0;

    // Inline, like Find below: the modes list asks for one per source of every mode.
    static ModeKey Of(int width, int height, bool interlaced, double refreshHz) {
        // nearbyint rounds ties to even: 74.5 gives 74 and 75.5 gives 76.
        return {.Width = width,
                .Height = height,
                .Interlaced = interlaced,
                .WholeRefreshHz = std::nearbyint(refreshHz)};
    }

    // "1920x1080p@60": the key in words, digits only, never an exponent.
    std::string Text() const;

    bool operator==(const ModeKey&) const = default;
};

class ModeMap {
  public:
    // The entry of key, or nullptr.
    DisplayMode* Find(const ModeKey& key) {
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (keys_[i] == key) {
                return &entries_[i];
            }
        }
        return nullptr;
    }
    // Adds mode under key; key must not be present yet.
    void Add(const ModeKey& key, DisplayMode&& mode);
    std::size_t Size() const { return entries_.size(); }
    // The entries in first-insertion order.
    const std::vector<DisplayMode>& Entries() const { return entries_; }
    // Hands the entries over, in first-insertion order, and leaves the map empty.
    std::vector<DisplayMode> TakeEntries();

  private:
    // An EDID names a few dozen modes at most: a scan over the keys beats a node-based map
    // that allocates per entry. keys_[i] belongs to entries_[i].
    std::vector<ModeKey> keys_;
    std::vector<DisplayMode> entries_;
};

}  // namespace fjelmira
