// The file system through the POSIX calls; paths are UTF-8 bytes already.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/FailureTexts.h"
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

[[noreturn]] void FailNotADiskFile(std::string_view path) {
    throw std::runtime_error(failure_text::NotADiskFile(path));
}

// Replacing a file by renaming would pass over its permission bits; a file the user has made
// read-only stays unwritten, as it would be when written in place.
void RefuseReadOnlyFile(const std::string& path) {
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
        Fail(failure_text::kWrite, path, EACCES);
    }
}

// A new file beside a target, under a name no other run uses, that takes the target's place
// once it is whole. Until then it is removed again when the scope ends, however it ends.
class NewFileBeside {
  public:
    explicit NewFileBeside(std::string target) : target_(std::move(target)) {
        constexpr mode_t kFileMode = 0666;  // narrowed by the umask, as for any new file
        constexpr int kTries = 100;
        int error = 0;
        for (int attempt = 0; attempt < kTries && !fd_; ++attempt) {
            path_ = NewFileNameBeside(target_, static_cast<unsigned long>(getpid()), attempt);
            fd_ = UniqueFd(open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode));
            error = errno;
            if (!fd_ && error != EEXIST) {
                break;
            }
        }
        if (!fd_) {
            Fail(failure_text::kWrite, target_, error);
        }
    }
    NewFileBeside(const NewFileBeside&) = delete;
    NewFileBeside& operator=(const NewFileBeside&) = delete;
    ~NewFileBeside() {
        if (!replaced_) {
            [[maybe_unused]] const int ignored = fd_.Close();
            unlink(path_.c_str());
        }
    }

    void Write(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            const ssize_t count = write(fd_.Get(), bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                // No progress and no error: never loop on it.
                Fail(failure_text::kWrite, target_, count < 0 ? errno : EIO);
            }
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        }
    }

    // On disk first, then in the target's place: the target is never seen half written, not
    // even after a power cut.
    void ReplaceTarget() {
        if (fsync(fd_.Get()) != 0) {
            Fail(failure_text::kWrite, target_, errno);
        }
        // Some file systems report a failed write only when the file is closed.
        if (const int error = fd_.Close(); error != 0) {
            Fail(failure_text::kWrite, target_, error);
        }
        if (rename(path_.c_str(), target_.c_str()) != 0) {
            Fail(failure_text::kWrite, target_, errno);
        }
        replaced_ = true;
    }

  private:
    std::string target_;
    std::string path_;
    UniqueFd fd_{-1};
    bool replaced_ = false;
};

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

std::vector<std::uint8_t> ReadFileUpTo(std::string_view path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO or a serial line waits for its other end; a regular
    // file reads the same either way.
    const UniqueFd file(
        open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file) {
        Fail(failure_text::kRead, path, errno);
    }
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) {
        Fail(failure_text::kRead, path, errno);
    }
    if (S_ISDIR(status.st_mode)) {
        Fail(failure_text::kRead, path, EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        FailNotADiskFile(path);
    }
    // One byte more than the size, so the read that finds the end needs no new room. Reads
    // ask for whole buffers, never for the few bytes left to a bound: some files of /proc
    // refuse reads of odd sizes.
    const auto size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    std::vector<std::uint8_t> bytes(std::max(std::min(size, maxBytes) + 1, kFirstReadSize));
    std::size_t used = 0;
    while (used < maxBytes) {
        if (used == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t count = read(file.Get(), bytes.data() + used, bytes.size() - used);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(failure_text::kRead, path, errno);
        }
        if (count == 0) {
            break;
        }
        used += static_cast<std::size_t>(count);
    }
    bytes.resize(std::min(used, maxBytes));
    return bytes;
}

void WriteWholeFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    std::string target(path);
    RefuseReadOnlyFile(target);
    NewFileBeside file(std::move(target));
    file.Write(bytes);
    file.ReplaceTarget();
}

void CreateEmptyFile(std::string_view path) {
    constexpr mode_t kFileMode = 0666;  // narrowed by the umask, as for any new file
    UniqueFd file(
        open(std::string(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode));
    if (!file) {
        Fail(failure_text::kWrite, path, errno);
    }
    if (const int error = file.Close(); error != 0) {
        Fail(failure_text::kWrite, path, error);
    }
}

void CreateDirectories(std::string_view path) {
    const std::string_view folder =
        path_text::WithoutTrailingSeparators(path, RootLength(path), IsSeparator);
    if (const int error = MakeFolderWithParents(folder); error != 0) {
        Fail(failure_text::kCreateFolder, path, error);
    }
}

void RemoveFile(std::string_view path) {
    if (unlink(std::string(path).c_str()) != 0) {
        Fail(failure_text::kRemove, path, errno);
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
