// The file system, with UTF-8 paths, through the system's own calls. On Windows every path
// reaches the system as UTF-16, and both `\` and `/` separate folders. Failures throw
// std::runtime_error naming the path and carrying the system's own message. The names keep
// clear of the Win32 functions and macros of the same purpose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fjelmira::platform {

// A regular file (not a folder) exists at path. False for an empty path and for a name that
// ends in a separator, which names a folder.
bool FileExists(std::string_view path);

// The bytes of a regular file on disk. Anything else (a device such as COM1 or NUL, a pipe, a
// socket) is refused before a byte is read, since reading it may block or never end. At most
// maxBytes are read: a longer file gives its first maxBytes bytes.
std::vector<std::uint8_t> ReadFileUpTo(std::string_view path, std::size_t maxBytes);
std::vector<std::uint8_t> ReadWholeFile(std::string_view path);

// Creates or replaces the file, whole or not at all: the bytes go to a new file beside it,
// which takes its place only once every byte is written. On a failure the new file is removed
// and an earlier file at path stays as it was.
void WriteWholeFile(std::string_view path, std::span<const std::uint8_t> bytes);
void WriteWholeTextFile(std::string_view path, std::string_view utf8);
// Creates an empty file at path, or empties the file that is there, in place.
void CreateEmptyFile(std::string_view path);
// Creates the folder and every missing folder above it; an existing folder is no failure.
void CreateDirectories(std::string_view path);
// Deletes a file; a missing file is a failure.
void RemoveFile(std::string_view path);
// The absolute path, with "." and ".." resolved by the text alone; the path need not exist.
std::string FullPath(std::string_view path);

// The new file that is written beside target before it takes target's place: a name of this
// process, and of the attempt, since a run that was killed may have left one behind.
std::string NewFileNameBeside(std::string_view target, unsigned long processId, int attempt);

// Path text alone, without asking the system.
// name below folder; a name with a root of its own stands for itself.
std::string JoinPath(std::string_view folder, std::string_view name);
// The path without its last part: "" for a bare name, the root itself for a root.
std::string ParentFolder(std::string_view path);

}  // namespace fjelmira::platform
