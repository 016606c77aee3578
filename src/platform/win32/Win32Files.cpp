// The file system through the Win32 calls, with every path as UTF-16.
#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/FailureTexts.h"
#include "platform/Files.h"
#include "platform/PathText.h"
#include "platform/win32/Handles.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Paths.h"

namespace fjelmira::platform {

namespace {

using win32_paths::EndsWithSeparator;
using win32_paths::IsSeparator;
using win32_paths::RootLength;

// ReadFile and WriteFile count in DWORD; pieces of this size always fit.
constexpr std::size_t kLargestPiece = std::size_t{1} << 30;
constexpr std::size_t kFirstReadSize = 4096;

[[noreturn]] void Fail(std::string_view what, std::string_view path, DWORD error) {
    ThrowSystemError(std::string(what).append(" ").append(path), error);
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The size the file has now, as a first guess: it may still change while it is read.
std::size_t SizeHint(HANDLE file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size) || size.QuadPart < 0) {
        return 0;
    }
    return static_cast<std::size_t>(size.QuadPart);
}

[[noreturn]] void FailNotADiskFile(std::string_view path) {
    throw std::runtime_error(failure_text::NotADiskFile(path));
}

// Windows refuses to replace a read-only file by a move, and so does this program wherever the
// move itself would not (Wine, some network shares): the file stays as the user made it.
void RefuseReadOnlyFile(std::string_view path) {
    const DWORD attributes = GetFileAttributesW(Utf8ToWide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        Fail(failure_text::kWrite, path, ERROR_ACCESS_DENIED);
    }
}

// A new file beside a target, under a name no other run uses, that takes the target's place
// once it is whole. Until then it is removed again when the scope ends, however it ends.
class NewFileBeside {
  public:
    explicit NewFileBeside(std::string target) : target_(std::move(target)) {
        constexpr int kTries = 100;
        DWORD error = ERROR_SUCCESS;
        for (int attempt = 0; attempt < kTries && !file_; ++attempt) {
            path_ = Utf8ToWide(NewFileNameBeside(target_, GetCurrentProcessId(), attempt));
            file_.Reset(CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
            error = GetLastError();
            if (!file_ && error != ERROR_FILE_EXISTS) {
                break;
            }
        }
        if (!file_) {
            Fail(failure_text::kWrite, target_, error);
        }
    }
    NewFileBeside(const NewFileBeside&) = delete;
    NewFileBeside& operator=(const NewFileBeside&) = delete;
    ~NewFileBeside() {
        if (!replaced_) {
            file_.Reset();
            DeleteFileW(path_.c_str());
        }
    }

    void Write(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            const auto count = static_cast<DWORD>(std::min(bytes.size(), kLargestPiece));
            DWORD written = 0;
            if (!WriteFile(file_.Get(), bytes.data(), count, &written, nullptr)) {
                Fail(failure_text::kWrite, target_, GetLastError());
            }
            if (written == 0) {
                // No progress and no error: never loop on it.
                Fail(failure_text::kWrite, target_, ERROR_WRITE_FAULT);
            }
            bytes = bytes.subspan(written);
        }
    }

    // On disk first, then in the target's place: the target is never seen half written, not
    // even after a power cut.
    void ReplaceTarget() {
        if (!FlushFileBuffers(file_.Get())) {
            Fail(failure_text::kWrite, target_, GetLastError());
        }
        file_.Reset();
        if (!MoveFileExW(path_.c_str(), Utf8ToWide(target_).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            Fail(failure_text::kWrite, target_, GetLastError());
        }
        replaced_ = true;
    }

  private:
    std::string target_;
    std::wstring path_;
    UniqueHandle file_;
    bool replaced_ = false;
};

// ERROR_SUCCESS once the folder stands, else the error that stopped it.
DWORD MakeFolderWithParents(std::string_view path) {
    const std::wstring wide = Utf8ToWide(path);
    if (CreateDirectoryW(wide.c_str(), nullptr)) {
        return ERROR_SUCCESS;
    }
    const DWORD error = GetLastError();
    // Also covers a drive root, which refuses CreateDirectoryW with "access denied".
    if (IsFolder(wide)) {
        return ERROR_SUCCESS;
    }
    if (error != ERROR_PATH_NOT_FOUND) {
        return error;
    }
    const std::string_view parent = path_text::WithoutLastPart(path, RootLength(path), IsSeparator);
    if (parent.empty() || parent.size() == path.size()) {
        return error;
    }
    if (const DWORD parentError = MakeFolderWithParents(parent); parentError != ERROR_SUCCESS) {
        return parentError;
    }
    if (CreateDirectoryW(wide.c_str(), nullptr)) {
        return ERROR_SUCCESS;
    }
    const DWORD retryError = GetLastError();
    return IsFolder(wide) ? ERROR_SUCCESS : retryError;
}

}  // namespace

bool FileExists(std::string_view path) {
    // The system would look past a trailing separator and find the file; a name ending in one
    // names a folder, never a file.
    if (path.empty() || EndsWithSeparator(path)) {
        return false;
    }
    const DWORD attributes = GetFileAttributesW(Utf8ToWide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::vector<std::uint8_t> ReadFileUpTo(std::string_view path, std::size_t maxBytes) {
    // Others may go on reading and writing it: a file that is being written is read as it is.
    const UniqueHandle file(CreateFileW(
        Utf8ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) {
        Fail(failure_text::kRead, path, GetLastError());
    }
    // COM1, NUL, a pipe: a read may block for good or never end.
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) {
        FailNotADiskFile(path);
    }
    // One byte more than the size, so the read that finds the end needs no new room. Reads
    // ask for whole buffers, never for the few bytes left to a bound.
    std::vector<std::uint8_t> bytes(
        std::max(std::min(SizeHint(file.Get()), maxBytes) + 1, kFirstReadSize));
    std::size_t used = 0;
    while (used < maxBytes) {
        if (used == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const auto wanted = static_cast<DWORD>(std::min(bytes.size() - used, kLargestPiece));
        DWORD read = 0;
        if (!ReadFile(file.Get(), bytes.data() + used, wanted, &read, nullptr)) {
            Fail(failure_text::kRead, path, GetLastError());
        }
        if (read == 0) {
            break;
        }
        used += read;
    }
    bytes.resize(std::min(used, maxBytes));
    return bytes;
}

void WriteWholeFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    RefuseReadOnlyFile(path);
    NewFileBeside file(std::string{path});
    file.Write(bytes);
    file.ReplaceTarget();
}

void CreateEmptyFile(std::string_view path) {
    const UniqueHandle file(CreateFileW(Utf8ToWide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                        nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        Fail(failure_text::kWrite, path, GetLastError());
    }
}

void CreateDirectories(std::string_view path) {
    const std::string_view folder =
        path_text::WithoutTrailingSeparators(path, RootLength(path), IsSeparator);
    if (const DWORD error = MakeFolderWithParents(folder); error != ERROR_SUCCESS) {
        Fail(failure_text::kCreateFolder, path, error);
    }
}

void RemoveFile(std::string_view path) {
    if (!DeleteFileW(Utf8ToWide(path).c_str())) {
        Fail(failure_text::kRemove, path, GetLastError());
    }
}

std::string FullPath(std::string_view path) {
    const std::wstring wide = Utf8ToWide(path);
    std::wstring full(MAX_PATH, L'\0');
    while (true) {
        // The length without the terminator when it fits, else the room it needs with it.
        const DWORD length =
            GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) {
            Fail("Ugyldig sti", path, GetLastError());
        }
        if (length < full.size()) {
            full.resize(length);
            return WideToUtf8(full);
        }
        full.resize(length);
    }
}

}  // namespace fjelmira::platform
