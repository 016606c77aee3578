// The file system through the POSIX calls; paths are UTF-8 bytes already.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/Files.h"
#include "platform/PathText.h"
#include "platform/posix/PosixPaths.h"
#include "platform/posix/SystemError.h"
#include "platform/posix/UniqueFd.h"

namespace fjelmira::platform {

namespace {

using posix_paths::IsSeparator;
using posix_paths::RootLength;

constexpr std::size_t kFirstReadSize = 4096;

[[noreturn]] void Fail(std::string_view what, std::string_view path, int error) {
    ThrowSystemError(std::string(what).append(" ").append(path), error);
}

bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The size the file has now, as a first guess: it may still change while it is read.
std::size_t SizeHint(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
        return 0;
    }
    return static_cast<std::size_t>(status.st_size);
}

// 0 once the folder stands, else the errno value that stopped it.
int MakeFolderWithParents(std::string_view path) {
    const std::string folder(path);
    constexpr mode_t kFolderMode = 0777;  // narrowed by the umask, as for any new folder
    if (mkdir(folder.c_str(), kFolderMode) == 0) {
        return 0;
    }
    const int error = errno;
    if (IsFolder(folder)) {
        return 0;
    }
    if (error != ENOENT) {
        return error;
    }
    const std::string_view parent = path_text::WithoutLastPart(path, RootLength(path), IsSeparator);
    if (parent.empty() || parent.size() == path.size()) {
        return error;
    }
    if (const int parentError = MakeFolderWithParents(parent); parentError != 0) {
        return parentError;
    }
    if (mkdir(folder.c_str(), kFolderMode) == 0) {
        return 0;
    }
    const int retryError = errno;
    return IsFolder(folder) ? 0 : retryError;
}

std::string CurrentFolder() {
    std::string buffer(256, '\0');
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            ThrowSystemError("Kan ikke finne gjeldende mappe", errno);
        }
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(buffer.find('\0'));
    return buffer;
}

}  // namespace

bool FileExists(std::string_view path) {
    // A name ending in a separator names a folder, never a file.
    if (path.empty() || IsSeparator(path.back())) {
        return false;
    }
    struct stat status {};
    return stat(std::string(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::vector<std::uint8_t> ReadWholeFile(std::string_view path) {
    constexpr std::string_view kWhat = "Kan ikke lese filen";
    const UniqueFd file(open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) {
        Fail(kWhat, path, errno);
    }
    // One byte more than the size, so the read that finds the end needs no new room.
    std::vector<std::uint8_t> bytes(std::max(SizeHint(file.Get()) + 1, kFirstReadSize));
    std::size_t used = 0;
    while (true) {
        if (used == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t count = read(file.Get(), bytes.data() + used, bytes.size() - used);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(kWhat, path, errno);
        }
        if (count == 0) {
            break;
        }
        used += static_cast<std::size_t>(count);
    }
    bytes.resize(used);
    return bytes;
}

void WriteWholeFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    constexpr std::string_view kWhat = "Kan ikke skrive filen";
    constexpr mode_t kFileMode = 0666;  // narrowed by the umask, as for any new file
    UniqueFd file(
        open(std::string(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode));
    if (!file) {
        Fail(kWhat, path, errno);
    }
    while (!bytes.empty()) {
        const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(kWhat, path, errno);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    // Some file systems report a failed write only when the file is closed.
    if (const int error = file.Close(); error != 0) {
        Fail(kWhat, path, error);
    }
}

void CreateDirectories(std::string_view path) {
    const std::string_view folder =
        path_text::WithoutTrailingSeparators(path, RootLength(path), IsSeparator);
    if (const int error = MakeFolderWithParents(folder); error != 0) {
        Fail("Kan ikke opprette mappen", path, error);
    }
}

void RemoveFile(std::string_view path) {
    if (unlink(std::string(path).c_str()) != 0) {
        Fail("Kan ikke slette filen", path, errno);
    }
}

std::string FullPath(std::string_view path) {
    if (path.empty()) {
        Fail("Ugyldig sti", path, EINVAL);
    }
    if (RootLength(path) > 0) {
        return posix_paths::LexicallyNormal(path);
    }
    return posix_paths::LexicallyNormal(JoinPath(CurrentFolder(), path));
}

}  // namespace fjelmira::platform
