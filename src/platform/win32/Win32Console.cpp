#include "platform/win32/Win32Console.h"

#include <algorithm>
#include <string>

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

// A failed write (a closed pipe, a full disk) is dropped: the program's text output has no one
// to report it to.
void WriteConsoleText(HANDLE console, std::string_view utf8) {
    const std::wstring wide = Utf8ToWide(utf8);
    std::wstring_view rest = wide;
    while (!rest.empty()) {
        std::size_t count = std::min(rest.size(), kConsoleChunk);
        if (count < rest.size() && IsHighSurrogate(rest[count - 1])) {
            --count;  // keep a surrogate pair in one piece
        }
        DWORD written = 0;
        if (!WriteConsoleW(console, rest.data(), static_cast<DWORD>(count), &written, nullptr) ||
            written == 0) {
            return;
        }
        rest.remove_prefix(std::min<std::size_t>(written, rest.size()));
    }
}

void WriteBytes(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), count, &written, nullptr) || written == 0) {
            return;
        }
        bytes.remove_prefix(written);
    }
}

void WriteTo(HANDLE stream, bool isConsole, std::string_view text) {
    if (isConsole) {
        WriteConsoleText(stream, text);
    } else {
        WriteBytes(stream, text);
    }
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
    WriteTo(output_, outputIsConsole_, text);
}

void Win32Console::WriteLine(std::string_view text) {
    Write(WithLineBreak(text));
}

void Win32Console::WriteErrorLine(std::string_view text) {
    WriteTo(error_, errorIsConsole_, WithLineBreak(text));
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
