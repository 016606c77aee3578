#include "platform/win32/Win32Console.h"

#include <algorithm>
#include <string>

#include "platform/FailureTexts.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/Utf16.h"

namespace fjelmira::platform {

namespace {

constexpr WORD kForegroundMask = 0x0F;
constexpr WORD kGrayForeground = 0x07;
// Older consoles refuse very long WriteConsoleW calls; pieces of this size always pass.
constexpr std::size_t kConsoleChunk = 8192;

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

WORD StartForeground(HANDLE output) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(output, &info)) {
        return kGrayForeground;
    }
    return static_cast<WORD>(info.wAttributes & kForegroundMask);
}

bool IsHighSurrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// ERROR_SUCCESS once every character is out, else the error that stopped the write.
DWORD WriteConsoleText(HANDLE console, std::string_view utf8) {
    const std::wstring wide = Utf8ToWide(utf8);
    std::wstring_view rest = wide;
    while (!rest.empty()) {
        std::size_t count = std::min(rest.size(), kConsoleChunk);
        if (count < rest.size() && IsHighSurrogate(rest[count - 1])) {
            --count;  // keep a surrogate pair in one piece
        }
        DWORD written = 0;
        if (!WriteConsoleW(console, rest.data(), static_cast<DWORD>(count), &written, nullptr)) {
            return GetLastError();
        }
        if (written == 0) {
            return ERROR_WRITE_FAULT;  // no progress and no error: never loop on it
        }
        rest.remove_prefix(std::min<std::size_t>(written, rest.size()));
    }
    return ERROR_SUCCESS;
}

// ERROR_SUCCESS once every byte is out, else the error that stopped the write.
DWORD WriteBytes(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), count, &written, nullptr)) {
            return GetLastError();
        }
        if (written == 0) {
            return ERROR_WRITE_FAULT;  // no progress and no error: never loop on it
        }
        bytes.remove_prefix(written);
    }
    return ERROR_SUCCESS;
}

DWORD WriteTo(HANDLE stream, bool isConsole, std::string_view text) {
    return isConsole ? WriteConsoleText(stream, text) : WriteBytes(stream, text);
}

std::string WithLineBreak(std::string_view text) {
    std::string line;
    line.reserve(text.size() + 2);
    line.append(text).append("\r\n");
    return line;
}

bool IsModifierKey(WORD virtualKey) {
    switch (virtualKey) {
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_MENU:
        case VK_CAPITAL:
        case VK_NUMLOCK:
        case VK_SCROLL:
            return true;
        default:
            return false;
    }
}

bool IsKeyPress(const INPUT_RECORD& record) {
    return record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
           !IsModifierKey(record.Event.KeyEvent.wVirtualKeyCode);
}

}  // namespace

Win32Console::Win32Console()
    : output_(GetStdHandle(STD_OUTPUT_HANDLE)),
      error_(GetStdHandle(STD_ERROR_HANDLE)),
      input_(GetStdHandle(STD_INPUT_HANDLE)),
      outputIsConsole_(IsConsole(output_)),
      errorIsConsole_(IsConsole(error_)),
      startForeground_(StartForeground(output_)) {}

void Win32Console::UseUtf8Output() {
    // Fails without a console (and always under Wine when redirected); our own text does not
    // depend on it, only what other code might print through the code page.
    SetConsoleOutputCP(CP_UTF8);
}

void Win32Console::Write(std::string_view text) {
    if (outputGivenUp_) {
        return;
    }
    if (const DWORD error = WriteTo(output_, outputIsConsole_, text); error != ERROR_SUCCESS) {
        outputGivenUp_ = true;
        ThrowSystemError(failure_text::kStandardOutput, error);
    }
}

void Win32Console::WriteLine(std::string_view text) {
    Write(WithLineBreak(text));
}

void Win32Console::WriteErrorLine(std::string_view text) {
    [[maybe_unused]] const DWORD ignored = WriteTo(error_, errorIsConsole_, WithLineBreak(text));
}

ConsoleColor Win32Console::ForegroundColor() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!outputIsConsole_ || !GetConsoleScreenBufferInfo(output_, &info)) {
        return ConsoleColor::Default;
    }
    return static_cast<ConsoleColor>(info.wAttributes & kForegroundMask);
}

void Win32Console::SetForegroundColor(ConsoleColor color) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!outputIsConsole_ || !GetConsoleScreenBufferInfo(output_, &info)) {
        return;
    }
    const WORD foreground = color == ConsoleColor::Default
                                ? startForeground_
                                : static_cast<WORD>(static_cast<int>(color) & kForegroundMask);
    const auto rest = static_cast<WORD>(info.wAttributes & ~kForegroundMask);
    SetConsoleTextAttribute(output_, static_cast<WORD>(rest | foreground));
}

void Win32Console::ReadKey() {
    // Without console input (redirected, a pipe, /dev/null under Wine) there is no key to wait
    // for; reading anyway would fail at best and block at worst.
    DWORD mode = 0;
    if (!GetConsoleMode(input_, &mode)) {
        return;
    }
    INPUT_RECORD record{};
    DWORD read = 0;
    while (ReadConsoleInputW(input_, &record, 1, &read) && read == 1) {
        if (IsKeyPress(record)) {
            return;
        }
    }
}

}  // namespace fjelmira::platform
