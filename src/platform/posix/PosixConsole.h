// The console of a POSIX terminal: ANSI colours only when standard output is a terminal.
// Standard output goes through the C library's buffer, so a failed write may surface only at
// a later write or at Flush.
#pragma once

#include "platform/Console.h"

namespace fjelmira::platform {

class PosixConsole final : public Console {
  public:
    PosixConsole();

    void UseUtf8Output() override {}
    bool IsOutputRedirected() override { return !outputIsTerminal_; }
    void Write(std::string_view text) override;
    void WriteLine(std::string_view text) override;
    void Flush() override;
    void WriteErrorLine(std::string_view text) override;
    ConsoleColor ForegroundColor() override { return current_; }
    void SetForegroundColor(ConsoleColor color) override;
    void ReadKey() override;

  private:
    // False once standard output is given up; raises a failure that is still pending.
    bool OutputStillWanted();
    // To standard output through its buffer; raises the first failure.
    void WriteOut(std::string_view text);
    [[noreturn]] void GiveUpOutput(int error);

    bool outputIsTerminal_;
    ConsoleColor current_ = ConsoleColor::Default;
    bool outputGivenUp_ = false;
    // A failure found while making way for standard error, raised by the next write or flush.
    int pendingError_ = 0;
};

}  // namespace fjelmira::platform
