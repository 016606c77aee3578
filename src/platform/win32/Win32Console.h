// The Windows console. Text goes out as UTF-16 through WriteConsoleW when a stream is a console,
// and as the UTF-8 bytes unchanged through WriteFile when it is a file or a pipe; lines end in
// CR LF either way. Nothing is buffered here, so there is never pending output to flush.
#pragma once

#include <windows.h>

#include "platform/Console.h"

namespace fjelmira::platform {

class Win32Console final : public Console {
  public:
    // Takes the process's standard handles as they are now; it does not own them.
    Win32Console();

    void UseUtf8Output() override;
    bool IsOutputRedirected() override { return !outputIsConsole_; }
    void Write(std::string_view text) override;
    void WriteLine(std::string_view text) override;
    void Flush() override {}
    void WriteErrorLine(std::string_view text) override;
    ConsoleColor ForegroundColor() override;
    void SetForegroundColor(ConsoleColor color) override;
    void ReadKey() override;

  private:
    HANDLE output_;
    HANDLE error_;
    HANDLE input_;
    bool outputIsConsole_;
    bool errorIsConsole_;
    // The foreground the console had at start, for ConsoleColor::Default.
    WORD startForeground_;
    bool outputGivenUp_ = false;
};

}  // namespace fjelmira::platform
