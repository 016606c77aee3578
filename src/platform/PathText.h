// The part of path handling that is the same on every system once it knows its separators and
// the length of a path's root.
#pragma once

#include <cstddef>
#include <string_view>

namespace fjelmira::platform::path_text {

// path without its last part and the separators before it, never shorter than its root.
template <typename IsSeparator>
std::string_view WithoutLastPart(std::string_view path, std::size_t rootLength,
                                 IsSeparator isSeparator) {
    std::size_t end = path.size();
    while (end > rootLength && !isSeparator(path[end - 1])) {
        --end;
    }
    while (end > rootLength && isSeparator(path[end - 1])) {
        --end;
    }
    return path.substr(0, end);
}

// path without the separators at its end, never shorter than its root.
template <typename IsSeparator>
std::string_view WithoutTrailingSeparators(std::string_view path, std::size_t rootLength,
                                           IsSeparator isSeparator) {
    std::size_t end = path.size();
    while (end > rootLength && isSeparator(path[end - 1])) {
        --end;
    }
    return path.substr(0, end);
}

}  // namespace fjelmira::platform::path_text
