// The POSIX entry: the arguments are UTF-8 already.
#include <exception>
#include <string>
#include <vector>

#include "frontend/Program.h"
#include "platform/posix/PosixHost.h"

int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int index = 1; index < argc; ++index) {
        args.emplace_back(argv[index]);
    }
    fjelmira::platform::PosixHost host;
    try {
        return fjelmira::Program::Main(args, host);
    } catch (const std::exception& error) {
        // The run reports its own failures; this catches what happens outside that guard.
        host.Terminal().WriteErrorLine(std::string("Feil: ") + error.what());
        return 1;
    }
}
