#include "platform/posix/PosixHost.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "platform/Files.h"
#include "platform/PathText.h"
#include "platform/posix/PosixPaths.h"

namespace fjelmira::platform {

namespace {

constexpr auto kResultSize = static_cast<ssize_t>(sizeof(int));

// The result of the middle process's posix_spawnp, or EIO when it died before telling.
int ReadSpawnResult(int fd) {
    int spawned = 0;
    ssize_t got = 0;
    do {
        got = read(fd, &spawned, sizeof spawned);
    } while (got < 0 && errno == EINTR);
    return got == kResultSize ? spawned : EIO;
}

void WaitFor(pid_t child) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::string PosixHost::ExecutableFolder() {
    std::string buffer(256, '\0');
    while (true) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            // No /proc: the folder the program was started from is the nearest guess.
            const std::string current = FullPath(".");
            return std::string(path_text::WithoutTrailingSeparators(
                current, posix_paths::RootLength(current), posix_paths::IsSeparator));
        }
        // readlink cuts a long target short without saying so; a full buffer means try larger.
        if (static_cast<std::size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(length));
            return ParentFolder(buffer);
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string PosixHost::TempFolder() {
    const char* fromEnvironment = std::getenv("TMPDIR");
    if (fromEnvironment == nullptr || *fromEnvironment == '\0') {
        return "/tmp";
    }
    const std::string_view folder = path_text::WithoutTrailingSeparators(
        fromEnvironment, posix_paths::RootLength(fromEnvironment), posix_paths::IsSeparator);
    struct stat status {};
    if (stat(fromEnvironment, &status) != 0 || !S_ISDIR(status.st_mode)) {
        return "/tmp";
    }
    return std::string(folder);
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
    // A short-lived middle process starts it and ends at once, so the opener belongs to init
    // and never lingers as our zombie while the run waits for a key. Everything the middle
    // process needs is made before the fork: it only spawns, reports and exits.
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-open";
    std::string argument = path;
    char* const argv[] = {program.data(), argument.data(), nullptr};

    int report[2] = {-1, -1};
    int error = pipe2(report, O_CLOEXEC) == 0 ? 0 : errno;
    if (error == 0) {
        const pid_t middle = fork();
        if (middle == 0) {
            pid_t opener = 0;
            const int spawned = posix_spawnp(&opener, argv[0], &actions, nullptr, argv, environ);
            _exit(write(report[1], &spawned, sizeof spawned) == kResultSize ? 0 : 1);
        }
        const int forkError = errno;
        close(report[1]);
        error = middle < 0 ? forkError : ReadSpawnResult(report[0]);
        if (middle > 0) {
            WaitFor(middle);
        }
        close(report[0]);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::runtime_error("Kan ikke åpne " + path + " med " + program + ": " +
                                 std::generic_category().message(error));
    }
}

}  // namespace fjelmira::platform
