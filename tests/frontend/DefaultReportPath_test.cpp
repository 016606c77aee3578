/*
 * Checks where Program::DefaultReportPath places the HTML report: in the host's executable folder
 * when a write probe there succeeds, otherwise in its temporary folder. The fixture gives each
 * test its own exe and temp subfolders inside a fresh TempFolder and points the FakeHost at them,
 * so both the probe file and the report name can be checked. The name is built from the host
 * clock, to the minute.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frontend/Program.h"
#include "platform/Files.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace fjelmira {
namespace {

using testing::FakeHost;
using testing::TempFolder;

class DefaultReportPathTest : public ::testing::Test {
  protected:
    // Both folders are created first, so only the test that breaks the exe folder on purpose sees
    // the probe fail.
    DefaultReportPathTest() {
        platform::CreateDirectories(folder_ / "exe");
        platform::CreateDirectories(folder_ / "temp");
        host_.ExeFolder = folder_ / "exe";
        host_.Temp = folder_ / "temp";
    }

    TempFolder folder_;
    FakeHost host_;
};

TEST_F(DefaultReportPathTest, WritableExecutableFolderGetsTheDatedName) {
    // A stale probe from an earlier run is replaced and then removed.
    const std::vector<std::uint8_t> stale = {1, 2, 3};
    // The probe file keeps this name, and after the call it must be gone, so the probe removes
    // even a file it did not create.
    platform::WriteWholeFile(platform::JoinPath(host_.ExeFolder, ".skrivetest"), stale);

    EXPECT_EQ(Program::DefaultReportPath(host_),
              platform::JoinPath(host_.ExeFolder, "EDID-rapport-2024-03-05-0907.html"));
    EXPECT_FALSE(platform::FileExists(platform::JoinPath(host_.ExeFolder, ".skrivetest")));
}

TEST_F(DefaultReportPathTest, UnwritableExecutableFolderFallsBackToTheTemporaryFolder) {
    // Permission bits do not stop root, but a folder path through a regular file fails for all.
    const std::vector<std::uint8_t> nothing;
    const std::string plainFile = folder_.File("vanlig-fil", nothing);
    host_.ExeFolder = platform::JoinPath(plainFile, "bin");

    EXPECT_EQ(Program::DefaultReportPath(host_),
              platform::JoinPath(host_.Temp, "EDID-rapport-2024-03-05-0907.html"));
}

TEST_F(DefaultReportPathTest, EveryPartHasItsFixedWidth) {
    // Seconds never appear and every part is zero-padded: month 1 becomes 01, and hour 0 with
    // minute 0 becomes 0000, while the top values fill every digit.
    host_.Clock = {.Year = 2031, .Month = 12, .Day = 31, .Hour = 23, .Minute = 59, .Second = 59};
    EXPECT_EQ(Program::DefaultReportPath(host_),
              platform::JoinPath(host_.ExeFolder, "EDID-rapport-2031-12-31-2359.html"));
    host_.Clock = {.Year = 2025, .Month = 1, .Day = 2, .Hour = 0, .Minute = 0, .Second = 0};
    EXPECT_EQ(Program::DefaultReportPath(host_),
              platform::JoinPath(host_.ExeFolder, "EDID-rapport-2025-01-02-0000.html"));
}

}  // namespace
}  // namespace fjelmira
