// POSIX path text: `/` separates, and a path that starts with it is rooted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fjelmira::platform::posix_paths {

inline bool IsSeparator(char c) {
    return c == '/';
}

inline std::size_t RootLength(std::string_view path) {
    return !path.empty() && IsSeparator(path.front()) ? 1 : 0;
}

// An absolute path with "." and ".." resolved and repeated separators merged, by the text
// alone: the path need not exist. A path that ends in a separator, "." or ".." keeps a
// separator at its end.
std::string LexicallyNormal(std::string_view absolute);

}  // namespace fjelmira::platform::posix_paths
