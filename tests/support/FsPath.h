// std::filesystem paths from and to the program's UTF-8 path texts, for tests that look at
// the file system from the outside.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

}  // namespace fjelmira::testing
