/*
 * Answers the host's questions about the executable's folder, the temporary folder, local time and
 * the computer name from Windows calls. Each UTF-16 result is converted to UTF-8, and a failing
 * call throws with the system's message. Opening a path with the shell is passed straight to
 * OpenWithShellOnOwnThread.
 */
#include "platform/win32/Win32Host.h"

#include <windows.h>

#include <iterator>
#include <string>

#include "platform/Files.h"
#include "platform/PathText.h"
#include "platform/win32/ShellOpen.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Paths.h"

namespace fjelmira::platform {

namespace {

// GetModuleFileNameW truncates silently; a full buffer means try again with a larger one.
std::wstring ModuleFileName() {
    // The buffer starts at MAX_PATH and doubles on each truncation, for example 260, then 520,
    // then 1040.
    std::wstring buffer(MAX_PATH, L'\0');
    while (true) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            ThrowSystemError("Kan ikke finne programfilen", GetLastError());
        }
        // Only a length below the buffer size proves the whole name fit. That length excludes the
        // terminator, so the resize drops the unused filler.
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::string Win32Host::ExecutableFolder() {
    // Drops the file name from the executable's path and keeps the folder that holds it.
    return ParentFolder(WideToUtf8(ModuleFileName()));
}

std::string Win32Host::TempFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(static_cast<DWORD>(std::size(buffer)), buffer);
    // A length at or above the buffer size means the path did not fit. With MAX_PATH + 1 units
    // this is reported as a failure rather than retried.
    if (length == 0 || length >= std::size(buffer)) {
        ThrowSystemError("Kan ikke finne den midlertidige mappen", GetLastError());
    }
    // The system ends the folder with a separator; the program's folders end without one.
    const std::string folder = WideToUtf8(std::wstring_view(buffer, length));
    return std::string(path_text::WithoutTrailingSeparators(folder, win32_paths::RootLength(folder),
                                                            win32_paths::IsSeparator));
}

LocalTime Win32Host::Now() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // The fields are copied as the system gives them, in local time with no time-zone offset kept.
    return {.Year = now.wYear,
            .Month = now.wMonth,
            .Day = now.wDay,
            .Hour = now.wHour,
            .Minute = now.wMinute,
            .Second = now.wSecond};
}

std::string Win32Host::ComputerName() {
    wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1] = {};
    // Goes in as the room in units including the terminator and comes back as the name's length
    // without it, which bounds the view below.
    DWORD length = static_cast<DWORD>(std::size(buffer));
    if (!GetComputerNameW(buffer, &length)) {
        ThrowSystemError("Kan ikke lese maskinnavnet", GetLastError());
    }
    return WideToUtf8(std::wstring_view(buffer, length));
}

void Win32Host::OpenWithShell(const std::string& path) {
    OpenWithShellOnOwnThread(path);
}

}  // namespace fjelmira::platform
