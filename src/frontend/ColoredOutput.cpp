// Coloured writes that put the console's previous colour back, so text written without a colour
// keeps the colour the console had when the program started.
#include "frontend/Program.h"

namespace fjelmira {

void Program::WriteLineColored(platform::Console& console, std::string_view text,
                               platform::ConsoleColor color) {
    const platform::ConsoleColor previous = console.ForegroundColor();
    console.SetForegroundColor(color);
    console.WriteLine(text);
    console.SetForegroundColor(previous);
}

void Program::WriteColored(platform::Console& console, std::string_view text,
                           platform::ConsoleColor color) {
    const platform::ConsoleColor previous = console.ForegroundColor();
    console.SetForegroundColor(color);
    console.Write(text);
    console.SetForegroundColor(previous);
}

}  // namespace fjelmira
