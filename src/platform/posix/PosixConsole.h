// The console of a POSIX terminal: ANSI colours only when standard output is a terminal.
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
    void WriteErrorLine(std::string_view text) override;
    ConsoleColor ForegroundColor() override { return current_; }
    void SetForegroundColor(ConsoleColor color) override;
    void ReadKey() override;

  private:
    bool outputIsTerminal_;
    ConsoleColor current_ = ConsoleColor::Default;
};

}  // namespace fjelmira::platform
