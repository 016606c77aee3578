// Windows path text: `\` and `/` both separate, a path may start with a drive ("C:", "C:\")
// or a share ("\\server\share").
#pragma once

#include <cstddef>
#include <string_view>

namespace fjelmira::platform::win32_paths {

constexpr char kSeparator = '\\';

inline bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// The drive or share that starts path, with the separator after a drive: "C:\", "C:",
// "\\server\share", a lone "\", or nothing.
std::size_t RootLength(std::string_view path);

// The drive or share alone, without a separator after it.
std::size_t RootNameLength(std::string_view path);

inline bool EndsWithSeparator(std::string_view path) {
    return !path.empty() && IsSeparator(path.back());
}

}  // namespace fjelmira::platform::win32_paths
