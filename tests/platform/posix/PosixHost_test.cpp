#include "platform/posix/PosixHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace fjelmira::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(PosixHost, ExecutableFolderHoldsTheRunningProgram) {
    PosixHost host;
    const std::string folder = host.ExecutableFolder();

    EXPECT_TRUE(FileExists(JoinPath(folder, "fjelmira_tests"))) << folder;
    EXPECT_EQ(folder, testing::FromFsPath(fs::read_symlink("/proc/self/exe").parent_path()));
}

// TMPDIR for the length of a test.
class TempFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* saved = std::getenv("TMPDIR");
        hadTmpdir_ = saved != nullptr;
        saved_ = hadTmpdir_ ? saved : "";
    }
    void TearDown() override {
        if (hadTmpdir_) {
            setenv("TMPDIR", saved_.c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

    testing::TempFolder temp_;
    bool hadTmpdir_ = false;
    std::string saved_;
};

TEST_F(TempFolderTest, TakesTmpdirWithoutTrailingSeparators) {
    setenv("TMPDIR", (temp_.Path() + "//").c_str(), 1);
    EXPECT_EQ(PosixHost().TempFolder(), temp_.Path());
}

TEST_F(TempFolderTest, FallsBackToTmpWhenTmpdirIsNoFolder) {
    unsetenv("TMPDIR");
    EXPECT_EQ(PosixHost().TempFolder(), "/tmp");
    setenv("TMPDIR", "", 1);
    EXPECT_EQ(PosixHost().TempFolder(), "/tmp");
    setenv("TMPDIR", JoinPath(temp_.Path(), "mangler").c_str(), 1);
    EXPECT_EQ(PosixHost().TempFolder(), "/tmp");
}

// A folder that stands alone on PATH for the length of a test, to hold a fake xdg-open.
class ShellOpenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        savedPath_ = path != nullptr ? path : "";
        setenv("PATH", folder_.c_str(), 1);
    }
    void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

    testing::TempFolder temp_;
    const std::string folder_ = temp_.Path();
    std::string savedPath_;
};

TEST_F(ShellOpenTest, GivesThePathToTheOpenerAsOneArgument) {
    const std::string opener = JoinPath(folder_, "xdg-open");
    WriteWholeTextFile(opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.argument\"\n");
    fs::permissions(testing::ToFsPath(opener), fs::perms::owner_all);
    // Spaces, quotes and a command substitution would all change meaning in a shell line.
    const std::string report = JoinPath(folder_, "Bjørn's rapport $(false) \"1\".html");
    PosixHost host;

    host.OpenWithShell(report);

    // The opener runs by itself; give it a generous while to write its one line.
    const std::string argument = opener + ".argument";
    for (int tries = 0; tries < 600 && (!FileExists(argument) || ReadWholeFile(argument).empty());
         ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(FileExists(argument));
    const auto bytes = ReadWholeFile(argument);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "1|" + report);
}

TEST_F(ShellOpenTest, LeavesNoChildBehind) {
    // An opener that outlives the call, as a browser started by it would.
    const std::string opener = JoinPath(folder_, "xdg-open");
    WriteWholeTextFile(opener, "#!/bin/sh\nsleep 2\n");
    fs::permissions(fs::path(opener), fs::perms::owner_all);
    PosixHost host;

    host.OpenWithShell(JoinPath(folder_, "rapport.html"));

    // Not running as our child, and not waiting as a zombie to be reaped by us.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(ShellOpenTest, FailsWhenThereIsNoOpener) {
    PosixHost host;
    const std::string report = JoinPath(folder_, "rapport.html");
    try {
        host.OpenWithShell(report);
        FAIL() << "no failure without an opener";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(report));
    }
}

}  // namespace
}  // namespace fjelmira::platform
