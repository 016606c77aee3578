// Standard output, standard error, the foreground colour and one key from the keyboard.
// All text is UTF-8; an implementation converts at its edge.
#pragma once

#include <string_view>

#include "platform/ConsoleColor.h"

namespace fjelmira::platform {

class Console {
  public:
    virtual ~Console() = default;

    // Switches the console's output code page to UTF-8. A failure is harmless and ignored:
    // without a console there is nothing to switch.
    virtual void UseUtf8Output() = 0;

    // True when standard output is a file or a pipe rather than a console.
    virtual bool IsOutputRedirected() = 0;

    // Text to standard output; WriteLine adds the console's line break. Output that cannot
    // be written (a full disk, a closed pipe) throws std::runtime_error with the system's
    // message, here or at the latest in Flush. The first such failure is the only one: from
    // then on standard output is given up, and writes and flushes do nothing.
    virtual void Write(std::string_view text) = 0;
    virtual void WriteLine(std::string_view text) = 0;
    // Writes out whatever standard output still holds back; throws as Write does.
    virtual void Flush() = 0;

    // One line to standard error, never coloured. A failure here has no one left to tell and
    // is dropped.
    virtual void WriteErrorLine(std::string_view text) = 0;

    // The foreground colour of standard output. Changing it flushes pending output first;
    // with standard output redirected it changes nothing and writes nothing.
    virtual ConsoleColor ForegroundColor() = 0;
    virtual void SetForegroundColor(ConsoleColor color) = 0;

    // Waits for one key without echo. Returns at once when there is no console input.
    virtual void ReadKey() = 0;
};

}  // namespace fjelmira::platform
