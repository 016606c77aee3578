// Letter case of ASCII letters alone, whatever the process locale: options, device identifiers
// and resource names are ASCII, and a locale must never decide whether two of them are the same.
// Every other byte, UTF-8 included, stays as it is.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace fjelmira {

constexpr char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ToUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return ToLowerAscii(c); });
    return lower;
}

inline std::string ToUpperAscii(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), [](char c) { return ToUpperAscii(c); });
    return upper;
}

}  // namespace fjelmira
