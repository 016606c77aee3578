// The Windows entry: wide arguments become UTF-8 once, here, and the main thread joins the
// multithreaded apartment for the whole run.
#include <windows.h>

#include <exception>
#include <string>
#include <vector>

#include "frontend/Program.h"
#include "platform/win32/ComApartment.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Host.h"

int wmain(int argc, wchar_t** argv) {
    const fjelmira::platform::ComApartment apartment(COINIT_MULTITHREADED);
    std::vector<std::string> args;
    for (int index = 1; index < argc; ++index) {
        args.push_back(fjelmira::platform::WideToUtf8(argv[index]));
    }
    fjelmira::platform::Win32Host host;
    try {
        return fjelmira::Program::Main(args, host);
    } catch (const std::exception& error) {
        // The run reports its own failures; this catches what happens outside that guard.
        host.Terminal().WriteErrorLine(std::string("Feil: ") + error.what());
        return 1;
    }
}
