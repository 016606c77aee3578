#include "platform/posix/PosixHost.h"

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <stdexcept>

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
    throw std::runtime_error("Kan ikke åpne " + path +
                             ": ingen skall-tilknytning på denne plattformen.");
}

}  // namespace fjelmira::platform
