/*
 * Turns Windows error codes into UTF-8 message text from the system, and throws that text with a
 * context.
 */
#include "platform/win32/SystemError.h"

#include <iterator>
#include <stdexcept>

#include "platform/win32/Utf16.h"

namespace fjelmira::platform {

std::string SystemMessage(DWORD code) {
    wchar_t buffer[1024] = {};
    // Language 0 lets the system pick the language; a text longer than the buffer makes the call
    // fail, which leads to the numeric fallback.
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, code, 0, buffer, std::size(buffer), nullptr);
    // When the system has no text for the code, the number itself is reported.
    if (length == 0) {
        return "Systemfeil " + std::to_string(code);
    }
    // System texts usually end in CR LF; trimming it and spaces keeps the message to one line
    // after the colon.
    while (length > 0 && (buffer[length - 1] == L'\r' || buffer[length - 1] == L'\n' ||
                          buffer[length - 1] == L' ')) {
        --length;
    }
    return WideToUtf8(std::wstring_view(buffer, length));
}

void ThrowSystemError(std::string_view context, DWORD code) {
    throw std::runtime_error(std::string(context) + ": " + SystemMessage(code));
}

}  // namespace fjelmira::platform
