/*
 * Handles POSIX path text: it normalises absolute paths by text alone, joins a name onto a folder,
 * and takes a path's parent folder.
 */
#include "platform/posix/PosixPaths.h"

#include <vector>

#include "platform/Files.h"
#include "platform/PathText.h"

namespace fjelmira::platform {

namespace posix_paths {

std::string LexicallyNormal(std::string_view absolute) {
    std::vector<std::string_view> parts;
    bool endsAsFolder = false;
    std::size_t start = 0;
    // Splitting at every '/' with start running up to size yields an empty part before a leading
    // '/' and after a trailing one; for example, "/a/b/../c/" keeps a and c, and its empty last
    // part gives "/a/c/".
    while (start <= absolute.size()) {
        std::size_t end = absolute.find('/', start);
        if (end == std::string_view::npos) {
            end = absolute.size();
        }
        const std::string_view part = absolute.substr(start, end - start);
        endsAsFolder = part.empty() || part == "." || part == "..";
        // A ".." at the root is dropped, so "/.." gives "/".
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!endsAsFolder) {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string normal;
    normal.reserve(absolute.size());
    for (const std::string_view part : parts) {
        normal.append("/").append(part);
    }
    if (normal.empty() || endsAsFolder) {
        normal += '/';
    }
    return normal;
}

}  // namespace posix_paths

using posix_paths::IsSeparator;
using posix_paths::RootLength;

std::string JoinPath(std::string_view folder, std::string_view name) {
    // A rooted name stands alone: ("/x", "/y") gives "/y". An empty folder returns the name
    // unchanged.
    if (folder.empty() || RootLength(name) > 0) {
        return std::string(name);
    }
    std::string joined(folder);
    if (!IsSeparator(folder.back())) {
        joined += '/';
    }
    return joined.append(name);
}

std::string ParentFolder(std::string_view path) {
    return std::string(path_text::WithoutLastPart(path, RootLength(path), IsSeparator));
}

}  // namespace fjelmira::platform
