// The sixteen Windows console colours, by their attribute number.
#pragma once

namespace fjelmira::platform {

enum class ConsoleColor : int {
    Default = -1,  // the terminal's own foreground colour (POSIX terminals only)
    Black = 0,
    DarkBlue = 1,
    DarkGreen = 2,
    DarkCyan = 3,
    DarkRed = 4,
    DarkMagenta = 5,
    DarkYellow = 6,
    Gray = 7,
    DarkGray = 8,
    Blue = 9,
    Green = 10,
    Cyan = 11,
    Red = 12,
    Magenta = 13,
    Yellow = 14,
    White = 15,
};

}  // namespace fjelmira::platform
