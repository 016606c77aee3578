#include "platform/win32/Win32Paths.h"

#include <string>

#include "platform/Files.h"
#include "platform/PathText.h"

namespace fjelmira::platform {

namespace win32_paths {

namespace {

bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool StartsWithDrive(std::string_view path) {
    return path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':';
}

// "\\?\" and "\\.\" hand the rest to the system unparsed; a drive may follow.
bool StartsWithDevicePrefix(std::string_view path) {
    return path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) &&
           (path[2] == '?' || path[2] == '.') && IsSeparator(path[3]);
}

std::size_t EndOfPart(std::string_view path, std::size_t start) {
    while (start < path.size() && !IsSeparator(path[start])) {
        ++start;
    }
    return start;
}

// "\\server\share": a share is a folder of its own, so its root holds no separator after it
// and the folder of "\\server\share\x" is "\\server\share", as the shell names it.
std::size_t ShareLength(std::string_view path) {
    const std::size_t serverEnd = EndOfPart(path, 2);
    if (serverEnd == path.size()) {
        return serverEnd;
    }
    return EndOfPart(path, serverEnd + 1);
}

}  // namespace

std::size_t RootNameLength(std::string_view path) {
    if (StartsWithDevicePrefix(path) && StartsWithDrive(path.substr(4))) {
        return 6;
    }
    if (StartsWithDrive(path)) {
        return 2;
    }
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        return ShareLength(path);
    }
    return 0;
}

std::size_t RootLength(std::string_view path) {
    const std::size_t name = RootNameLength(path);
    const bool driveName = name == 2 || name == 6;
    if (name == 0 || driveName) {
        // A drive counts its separator into the root: "C:\" is a root, "C:" the drive's
        // current folder.
        return name < path.size() && IsSeparator(path[name]) ? name + 1 : name;
    }
    return name;
}

}  // namespace win32_paths

using win32_paths::EndsWithSeparator;
using win32_paths::IsSeparator;
using win32_paths::RootLength;
using win32_paths::RootNameLength;

std::string JoinPath(std::string_view folder, std::string_view name) {
    if (RootNameLength(name) > 0 || folder.empty()) {
        return std::string(name);
    }
    if (!name.empty() && IsSeparator(name.front())) {
        // "\x" is rooted on the folder's own drive or share.
        return std::string(folder.substr(0, RootNameLength(folder))).append(name);
    }
    std::string joined(folder);
    // "C:" + "x" is "C:x", the drive's current folder, as the system reads it.
    const bool bareDrive = RootNameLength(folder) == folder.size() && folder.size() == 2;
    if (!EndsWithSeparator(folder) && !bareDrive) {
        joined += win32_paths::kSeparator;
    }
    return joined.append(name);
}

std::string ParentFolder(std::string_view path) {
    return std::string(path_text::WithoutLastPart(path, RootLength(path), IsSeparator));
}

}  // namespace fjelmira::platform
