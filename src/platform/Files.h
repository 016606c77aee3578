// The file system, with UTF-8 paths. On Windows every path reaches the system as UTF-16.
// Failures throw std::runtime_error carrying the system's message. The names keep clear of
// the Win32 functions and macros of the same purpose.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fjelmira::platform {

std::filesystem::path ToPath(std::string_view utf8);
std::string FromPath(const std::filesystem::path& path);

// A regular file (not a folder) exists at path. False for an empty path.
bool FileExists(std::string_view path);
std::vector<std::uint8_t> ReadWholeFile(std::string_view path);
// Creates or replaces the file, in one write.
void WriteWholeFile(std::string_view path, std::span<const std::uint8_t> bytes);
void WriteWholeTextFile(std::string_view path, std::string_view utf8);
void CreateDirectories(std::string_view path);
void RemoveFile(std::string_view path);
std::string FullPath(std::string_view path);
std::string JoinPath(std::string_view folder, std::string_view name);
std::string ParentFolder(std::string_view path);

}  // namespace fjelmira::platform
