#include "decoding/ModeMap.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>

namespace fjelmira {

namespace {

void AppendInteger(std::string& text, long long value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text.append(buffer.data(), result.ptr);
}

// A whole number in plain decimal digits, never an exponent, whatever its size.
void AppendWholeNumber(std::string& text, double whole) {
    if (std::fabs(whole) < 1e18) {
        AppendInteger(text, static_cast<long long>(whole));
        return;
    }
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole,
                                      std::chars_format::fixed, 0);
    text.append(buffer.data(), result.ptr);
}

std::size_t HashOf(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

}  // namespace

std::string ModeMap::Key(int width, int height, bool interlaced, double refreshHz) {
    std::string key;
    key.reserve(15);  // "1920x1080p@60" and its kind stay inside the small-string buffer
    AppendInteger(key, width);
    key += 'x';
    AppendInteger(key, height);
    key += interlaced ? 'i' : 'p';
    key += '@';
    // nearbyint rounds ties to even: 74.5 gives 74 and 75.5 gives 76.
    AppendWholeNumber(key, std::nearbyint(refreshHz));
    return key;
}

DisplayMode* ModeMap::Find(std::string_view key) {
    const std::size_t hash = HashOf(key);
    for (std::size_t i = 0; i < hashes_.size(); ++i) {
        if (hashes_[i] == hash && keys_[i] == key) {
            return &entries_[i];
        }
    }
    return nullptr;
}

void ModeMap::Add(std::string key, DisplayMode mode) {
    hashes_.push_back(HashOf(key));
    keys_.push_back(std::move(key));
    entries_.push_back(std::move(mode));
}

std::vector<DisplayMode> ModeMap::TakeEntries() {
    std::vector<DisplayMode> entries = std::move(entries_);
    entries_.clear();
    hashes_.clear();
    keys_.clear();
    return entries;
}

}  // namespace fjelmira
