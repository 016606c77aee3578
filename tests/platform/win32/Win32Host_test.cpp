#include "platform/win32/Win32Host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/Files.h"
#include "support/FsPath.h"

namespace fjelmira::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(Win32Host, ExecutableFolderHoldsTheRunningProgram) {
    Win32Host host;
    EXPECT_TRUE(FileExists(JoinPath(host.ExecutableFolder(), "fjelmira_tests.exe")));
}

TEST(Win32Host, TempFolderIsAFolderWithoutTrailingSeparator) {
    Win32Host host;
    const std::string temp = host.TempFolder();

    EXPECT_TRUE(fs::is_directory(testing::ToFsPath(temp))) << temp;
    ASSERT_FALSE(temp.empty());
    EXPECT_NE(temp.back(), '\\');
    EXPECT_EQ(testing::ToFsPath(temp), fs::temp_directory_path().lexically_normal().parent_path());
}

TEST(Win32Host, ComputerNameIsTheSystemsName) {
    Win32Host host;
    const wchar_t* fromEnvironment = _wgetenv(L"COMPUTERNAME");
    ASSERT_NE(fromEnvironment, nullptr);
    EXPECT_EQ(host.ComputerName(), testing::FromFsPath(fromEnvironment));
}

TEST(Win32Host, NowIsACalendarTime) {
    Win32Host host;
    const LocalTime now = host.Now();

    EXPECT_GE(now.Year, 2024);
    EXPECT_THAT(now.Month, ::testing::AllOf(::testing::Ge(1), ::testing::Le(12)));
    EXPECT_THAT(now.Day, ::testing::AllOf(::testing::Ge(1), ::testing::Le(31)));
    EXPECT_THAT(now.Hour, ::testing::AllOf(::testing::Ge(0), ::testing::Le(23)));
    EXPECT_THAT(now.Minute, ::testing::AllOf(::testing::Ge(0), ::testing::Le(59)));
}

class ShellOpenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device random;
        parent_ = JoinPath(testing::FromFsPath(fs::temp_directory_path()),
                           "fjelmira-skall-" + std::to_string(random()));
        folder_ = JoinPath(parent_, "Bjørn");
        CreateDirectories(folder_);
    }

    // A program the shell started may still hold its files open, and std::filesystem::remove_all
    // of MinGW's library can spin for ever on a file it cannot delete: remove one by one, each
    // once it is free.
    void TearDown() override {
        for (const auto& entry : fs::directory_iterator(testing::ToFsPath(folder_))) {
            RemoveWhenFree(entry.path());
        }
        RemoveWhenFree(testing::ToFsPath(folder_));
        RemoveWhenFree(testing::ToFsPath(parent_));
    }

    static void RemoveWhenFree(const fs::path& path) {
        std::error_code error;
        for (int tries = 0; tries < 600 && !fs::remove(path, error) && error; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    std::string parent_;
    std::string folder_;
};

TEST_F(ShellOpenTest, AMissingFileFailsWithTheSystemsMessage) {
    Win32Host host;
    const std::string missing = JoinPath(folder_, "mangler.html");
    try {
        host.OpenWithShell(missing);
        FAIL() << "opened a missing file";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(missing));
        EXPECT_GT(std::string(error.what()).size(), missing.size() + 20) << error.what();
    }
}

// The shell's default action for a batch file is to run it; the batch leaves a mark beside
// itself, so the path went through the shell with its Norwegian letters intact.
TEST_F(ShellOpenTest, StartsTheAssociatedProgram) {
    const std::string batch = JoinPath(folder_, "åpne.bat");
    const std::string mark = JoinPath(folder_, "merke.txt");
    WriteWholeTextFile(batch, "@echo off\r\necho ok> \"%~dp0merke.txt\"\r\n");
    Win32Host host;

    host.OpenWithShell(batch);

    // The started program runs by itself; give it a generous while to leave its mark.
    for (int tries = 0; tries < 600 && !FileExists(mark); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(FileExists(mark));
}

}  // namespace
}  // namespace fjelmira::platform
