// What a run needs from the machine besides the console and the files.
#pragma once

#include <string>

#include "discovery/DisplayConfiguration.h"
#include "discovery/Registry.h"
#include "platform/Console.h"

namespace fjelmira::platform {

struct LocalTime {
    int Year = 0;
    int Month = 0;  // 1 to 12
    int Day = 0;
    int Hour = 0;  // 0 to 23
    int Minute = 0;
    int Second = 0;
};

class Host {
  public:
    virtual ~Host() = default;

    virtual Console& Terminal() = 0;

    // The folder that holds the running executable (UTF-8).
    virtual std::string ExecutableFolder() = 0;
    // The user's temporary folder (UTF-8).
    virtual std::string TempFolder() = 0;
    virtual LocalTime Now() = 0;
    virtual std::string ComputerName() = 0;

    // Opens path with the program the shell associates with it; throws on failure.
    virtual void OpenWithShell(const std::string& path) = 0;

    // Where discovery finds the monitors: the registry, and the active display paths.
    virtual Registry& SystemRegistry() = 0;
    virtual DisplayConfiguration& DisplayPaths() = 0;
};

}  // namespace fjelmira::platform
