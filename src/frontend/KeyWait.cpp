#include "frontend/Program.h"

namespace fjelmira {

void Program::WaitForKey(platform::Console& console) {
    console.WriteLine("");
    WriteLineColored(console, " Trykk en tast for å lukke ...", platform::ConsoleColor::DarkGray);
    // Without console input (standard input redirected) this returns at once.
    console.ReadKey();
}

}  // namespace fjelmira
