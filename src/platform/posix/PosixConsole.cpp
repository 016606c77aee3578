/*
 * Carries console text to standard output and error lines to standard error on a POSIX terminal.
 * Each write or flush of standard output first asks whether output is still wanted. The first
 * failure marks output as given up and throws, and later writes return quietly. An error line
 * flushes standard output first; a failure found there is kept as pending and thrown at the next
 * write or flush of standard output, never while the error line is being written. Colours become
 * ANSI codes only when standard output is a terminal.
 */
#include "platform/posix/PosixConsole.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/FailureTexts.h"
#include "platform/posix/SystemError.h"

namespace fjelmira::platform {

namespace {

// ANSI foreground codes in the order of the Windows console colours 0 to 15.
constexpr const char* kAnsiForeground[16] = {
    "\x1b[30m", "\x1b[34m", "\x1b[32m", "\x1b[36m", "\x1b[31m", "\x1b[35m", "\x1b[33m", "\x1b[37m",
    "\x1b[90m", "\x1b[94m", "\x1b[92m", "\x1b[96m", "\x1b[91m", "\x1b[95m", "\x1b[93m", "\x1b[97m",
};

// Does not check the count written; within this file it is used only for standard error, whose
// failures are not reported anywhere.
void WriteAll(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

PosixConsole::PosixConsole() : outputIsTerminal_(isatty(STDOUT_FILENO) == 1) {}

// Output is marked as given up before the throw, so any later write or flush returns at once
// instead of failing again.
void PosixConsole::GiveUpOutput(int error) {
    outputGivenUp_ = true;
    ThrowSystemError(failure_text::kStandardOutput, error);
}

bool PosixConsole::OutputStillWanted() {
    if (!outputGivenUp_ && pendingError_ != 0) {
        GiveUpOutput(pendingError_);
    }
    return !outputGivenUp_;
}

void PosixConsole::WriteOut(std::string_view text) {
    if (!OutputStillWanted()) {
        return;
    }
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        GiveUpOutput(errno);
    }
}

void PosixConsole::Write(std::string_view text) {
    WriteOut(text);
}

void PosixConsole::WriteLine(std::string_view text) {
    WriteOut(text);
    WriteOut("\n");
}

void PosixConsole::Flush() {
    if (!OutputStillWanted()) {
        return;
    }
    if (std::fflush(stdout) != 0) {
        GiveUpOutput(errno);
    }
}

void PosixConsole::WriteErrorLine(std::string_view text) {
    // What standard output holds goes first, so the two streams keep their order on a terminal.
    if (!outputGivenUp_ && pendingError_ == 0 && std::fflush(stdout) != 0) {
        // The error is kept rather than thrown, so the error line is still written; the next write
        // or flush of standard output raises it.
        pendingError_ = errno;
    }
    WriteAll(stderr, text);
    WriteAll(stderr, "\n");
    std::fflush(stderr);
}

void PosixConsole::SetForegroundColor(ConsoleColor color) {
    // Redirected output gets no escape codes, and current_ is left unchanged, so ForegroundColor
    // keeps reporting the colour last set on a terminal.
    if (!outputIsTerminal_) {
        return;
    }
    current_ = color;
    const int index = static_cast<int>(color);
    // Indices 0 to 15 select from the table; any other value writes code 39, the terminal's
    // default foreground.
    WriteOut(index >= 0 && index < 16 ? kAnsiForeground[index] : "\x1b[39m");
    Flush();
}

void PosixConsole::ReadKey() {
    // The flush comes first so that a prompt written just before is on screen while the key is
    // awaited.
    Flush();
    if (isatty(STDIN_FILENO) != 1) {
        return;  // no terminal to read from: nothing to wait for
    }
    termios saved{};
    if (tcgetattr(STDIN_FILENO, &saved) != 0) {
        return;
    }
    termios raw = saved;
    // Non-canonical mode without echo: with VMIN 1 and VTIME 0, read returns after one key without
    // waiting for Enter, and the key is not shown.
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    char key = 0;
    [[maybe_unused]] const auto got = read(STDIN_FILENO, &key, 1);
    // The saved settings are restored whatever read returned; if tcgetattr failed, the function
    // returned before changing anything.
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

}  // namespace fjelmira::platform
