// std::filesystem paths from and to the program's UTF-8 path texts, for tests that look at
// the file system from the outside.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fjelmira::testing {

// Going through char8_t keeps MinGW from reading the text in the ANSI code page, so
// "C:\Users\Bjørn" reaches Windows intact.
inline std::filesystem::path ToFsPath(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string FromFsPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The names of what a folder holds, sorted.
inline std::vector<std::string> NamesIn(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ToFsPath(folder))) {
        names.push_back(FromFsPath(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace fjelmira::testing
