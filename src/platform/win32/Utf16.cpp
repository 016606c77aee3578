/*
 * Converts between the program's UTF-8 and the UTF-16 of the Windows API with the system's
 * two-call pattern: a first call with no buffer returns the length in units, and a second fills a
 * string of exactly that length.
 */
#include "platform/win32/Utf16.h"

#include <windows.h>

#include <limits>
#include <stdexcept>

namespace fjelmira::platform {

namespace {

// The conversion functions count in int; longer texts than that never reach the console or a path.
int CheckedLength(std::size_t size) {
    // The comparison is done in size_t, so a length above the int range is caught before the
    // narrowing cast below could wrap it to a wrong or negative count.
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::length_error("Teksten er for lang til å konverteres.");
    }
    return static_cast<int>(size);
}

}  // namespace

std::wstring Utf8ToWide(std::string_view utf8) {
    // Returned early because the conversion functions treat a zero input length as an error rather
    // than as empty text.
    if (utf8.empty()) {
        return {};
    }
    const int length = CheckedLength(utf8.size());
    // With an explicit length instead of -1, no terminator is counted, so needed is the exact
    // number of UTF-16 units and there is nothing to trim.
    const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed);
    return wide;
}

std::string WideToUtf8(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int length = CheckedLength(wide.size());
    const int needed =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), needed, nullptr, nullptr);
    return utf8;
}

}  // namespace fjelmira::platform
