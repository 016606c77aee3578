#include "decoding/ModeMap.h"

#include <array>
#include <charconv>
#include <cmath>

namespace fjelmira {

namespace {

// Room for the modes of a rich EDID (a television names some fifteen) without growing the lists
// one by one, and still a small allocation; a longer list grows as usual.
constexpr std::size_t kTypicalModeCount = 16;

void AppendInteger(std::string& text, long long value) {
    std::array<char, 24> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text.append(buffer.data(), result.ptr);
}

}  // namespace

std::string ModeKey::Text() const {
    std::string text;
    AppendInteger(text, Width);
    text += 'x';
    AppendInteger(text, Height);
    text += Interlaced ? 'i' : 'p';
    text += '@';
    if (std::fabs(WholeRefreshHz) < 1e18) {
        AppendInteger(text, static_cast<long long>(WholeRefreshHz));
    } else {
        std::array<char, 320> buffer;
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          WholeRefreshHz, std::chars_format::fixed, 0);
        text.append(buffer.data(), result.ptr);
    }
    return text;
}

void ModeMap::Add(const ModeKey& key, DisplayMode&& mode) {
    if (entries_.empty()) {
        keys_.reserve(kTypicalModeCount);
        entries_.reserve(kTypicalModeCount);
    }
    keys_.push_back(key);
    entries_.push_back(std::move(mode));
}

std::vector<DisplayMode> ModeMap::TakeEntries() {
    std::vector<DisplayMode> entries = std::move(entries_);
    entries_.clear();
    keys_.clear();
    return entries;
}

}  // namespace fjelmira
