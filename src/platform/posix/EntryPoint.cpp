/*
 * Starts a run: the arguments after the program name go to Program::Main with a POSIX host, and
 * its result is the exit status.
 */
#include <string>
#include <vector>

#include "frontend/Program.h"
#include "platform/posix/PosixHost.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    fjelmira::platform::PosixHost host;
    return fjelmira::Program::Main(args, host);
}
