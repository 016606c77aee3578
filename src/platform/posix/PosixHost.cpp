#include "platform/posix/PosixHost.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/Files.h"

namespace fjelmira::platform {

std::string PosixHost::ExecutableFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return FromPath(std::filesystem::current_path());
    }
    return FromPath(exe.parent_path());
}

std::string PosixHost::TempFolder() {
    std::error_code error;
    const auto temp = std::filesystem::temp_directory_path(error);
    return error ? std::string("/tmp") : FromPath(temp);
}

LocalTime PosixHost::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string PosixHost::ComputerName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

void PosixHost::OpenWithShell(const std::string& path) {
    // The desktop's opener, with the path as an argument of its own (no shell line to quote).
    // It runs on by itself, like the program a Windows shell starts; only a failure to start
    // it is reported. Its standard output must not mix into ours, which may be a JSON document.
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-open";
    std::string argument = path;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("Kan ikke åpne " + path + " med " + program + ": " +
                                 std::generic_category().message(error));
    }
}

}  // namespace fjelmira::platform
