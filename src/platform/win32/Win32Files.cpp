// The file system through the Win32 calls, with every path as UTF-16.
#include <windows.h>

#include <algorithm>
#include <string>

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

std::vector<std::uint8_t> ReadWholeFile(std::string_view path) {
    constexpr std::string_view kWhat = "Kan ikke lese filen";
    // Others may go on reading and writing it: a file that is being written is read as it is.
    const UniqueHandle file(CreateFileW(
        Utf8ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) {
        Fail(kWhat, path, GetLastError());
    }
    // One byte more than the size, so the read that finds the end needs no new room.
    std::vector<std::uint8_t> bytes(std::max(SizeHint(file.Get()) + 1, kFirstReadSize));
    std::size_t used = 0;
    while (true) {
        if (used == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const auto wanted = static_cast<DWORD>(std::min(bytes.size() - used, kLargestPiece));
        DWORD read = 0;
        if (!ReadFile(file.Get(), bytes.data() + used, wanted, &read, nullptr)) {
            Fail(kWhat, path, GetLastError());
        }
        if (read == 0) {
            break;
        }
        used += read;
    }
    bytes.resize(used);
    return bytes;
}

void WriteWholeFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    constexpr std::string_view kWhat = "Kan ikke skrive filen";
    const UniqueHandle file(CreateFileW(Utf8ToWide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                        nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        Fail(kWhat, path, GetLastError());
    }
    while (!bytes.empty()) {
        const auto count = static_cast<DWORD>(std::min(bytes.size(), kLargestPiece));
        DWORD written = 0;
        if (!WriteFile(file.Get(), bytes.data(), count, &written, nullptr)) {
            Fail(kWhat, path, GetLastError());
        }
        if (written == 0) {
            Fail(kWhat, path, ERROR_WRITE_FAULT);  // no progress and no error: never loop on it
        }
        bytes = bytes.subspan(written);
    }
}

void CreateDirectories(std::string_view path) {
    const std::string_view folder =
        path_text::WithoutTrailingSeparators(path, RootLength(path), IsSeparator);
    if (const DWORD error = MakeFolderWithParents(folder); error != ERROR_SUCCESS) {
        Fail("Kan ikke opprette mappen", path, error);
    }
}

void RemoveFile(std::string_view path) {
    if (!DeleteFileW(Utf8ToWide(path).c_str())) {
        Fail("Kan ikke slette filen", path, GetLastError());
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
