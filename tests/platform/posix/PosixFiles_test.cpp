#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/posix/SystemError.h"
#include "support/FailureMessage.h"
#include "support/FsPath.h"
#include "support/TempFolder.h"

namespace fjelmira::platform {
namespace {

namespace fs = std::filesystem;

using testing::FailureMessage;

class PosixFilesTest : public ::testing::Test {
  protected:
    testing::TempFolder temp_;
    const std::string root_ = temp_.Path();
};

// Each failure names what failed and the path, then the system's own words for why.
TEST_F(PosixFilesTest, FailuresCarryTheSystemsOwnMessage) {
    const std::vector<std::uint8_t> bytes = {1};
    const std::string plainFile = temp_.File("vanlig-fil", bytes);
    const std::string intoMissingFolder = root_ + "/mangler/rapport.html";
    const std::string throughFile = plainFile + "/a/b";
    const std::string missing = root_ + "/mangler.bin";

    struct Case {
        std::string_view Name;
        std::function<void()> Action;
        std::string Expected;
    };
    const Case cases[] = {
        {.Name = "read a folder",
         .Action = [&] { ReadWholeFile(root_); },
         .Expected = "Kan ikke lese filen " + root_ + ": " + SystemMessage(EISDIR)},
        {.Name = "read a missing file",
         .Action = [&] { ReadWholeFile(missing); },
         .Expected = "Kan ikke lese filen " + missing + ": " + SystemMessage(ENOENT)},
        {.Name = "write into a missing folder",
         .Action = [&] { WriteWholeFile(intoMissingFolder, bytes); },
         .Expected = "Kan ikke skrive filen " + intoMissingFolder + ": " + SystemMessage(ENOENT)},
        {.Name = "write over a folder",
         .Action = [&] { WriteWholeFile(root_, bytes); },
         .Expected = "Kan ikke skrive filen " + root_ + ": " + SystemMessage(EISDIR)},
        {.Name = "folders through a file",
         .Action = [&] { CreateDirectories(throughFile); },
         .Expected = "Kan ikke opprette mappen " + throughFile + ": " + SystemMessage(ENOTDIR)},
        {.Name = "a folder where a file is",
         .Action = [&] { CreateDirectories(plainFile); },
         .Expected = "Kan ikke opprette mappen " + plainFile + ": " + SystemMessage(EEXIST)},
        {.Name = "remove a missing file",
         .Action = [&] { RemoveFile(missing); },
         .Expected = "Kan ikke slette filen " + missing + ": " + SystemMessage(ENOENT)},
        {.Name = "remove a folder",
         .Action = [&] { RemoveFile(root_); },
         .Expected = "Kan ikke slette filen " + root_ + ": " + SystemMessage(EISDIR)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureMessage(c.Action), c.Expected) << c.Name;
    }
    EXPECT_EQ(SystemMessage(ENOENT), "No such file or directory");
}

TEST_F(PosixFilesTest, AFileWithoutReadPermissionIsReportedAsSuch) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root from reading";
    }
    const std::string file = temp_.File("lukket.bin", std::vector<std::uint8_t>{1});
    ASSERT_EQ(chmod(file.c_str(), 0), 0);

    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(FailureMessage([&] { ReadWholeFile(file); }),
              "Kan ikke lese filen " + file + ": " + SystemMessage(EACCES));
}

TEST_F(PosixFilesTest, NewFilesAndFoldersFollowTheUmask) {
    const mode_t saved = umask(022);
    WriteWholeFile(root_ + "/fil.bin", std::vector<std::uint8_t>{1});
    CreateDirectories(root_ + "/ny/mappe");
    umask(saved);

    using fs::perms;
    EXPECT_EQ(fs::status(root_ + "/fil.bin").permissions(),
              perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    EXPECT_EQ(fs::status(root_ + "/ny").permissions(),
              perms::all & ~perms::group_write & ~perms::others_write);
}

TEST(PosixPathText, JoinPathPutsOneSeparatorBetween) {
    struct Case {
        std::string_view Folder;
        std::string_view Name;
        std::string_view Joined;
    };
    const Case cases[] = {
        {.Folder = "/tmp", .Name = "x.bin", .Joined = "/tmp/x.bin"},
        {.Folder = "/tmp/", .Name = "x.bin", .Joined = "/tmp/x.bin"},
        {.Folder = "/", .Name = "x.bin", .Joined = "/x.bin"},
        {.Folder = "ut", .Name = "a/x.bin", .Joined = "ut/a/x.bin"},
        {.Folder = "", .Name = "x.bin", .Joined = "x.bin"},
        {.Folder = "/tmp", .Name = "/etc/x.bin", .Joined = "/etc/x.bin"},
        // A backslash is an ordinary letter in a POSIX name.
        {.Folder = "/tmp", .Name = "a\\b", .Joined = "/tmp/a\\b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JoinPath(c.Folder, c.Name), c.Joined) << c.Folder << " + " << c.Name;
    }
    EXPECT_EQ(ParentFolder("/tmp/a\\b"), "/tmp");
    EXPECT_EQ(ParentFolder("a\\b"), "");
}

TEST(PosixPathText, FullPathResolvesDotsByTheTextAlone) {
    struct Case {
        std::string_view Path;
        std::string_view Full;
    };
    const Case cases[] = {
        {.Path = "/a/b/../c/./d.html", .Full = "/a/c/d.html"},
        {.Path = "//a///b", .Full = "/a/b"},
        {.Path = "/a/b/", .Full = "/a/b/"},
        {.Path = "/a/b/..", .Full = "/a/"},
        {.Path = "/a/.", .Full = "/a/"},
        {.Path = "/../../a", .Full = "/a"},
        {.Path = "/..", .Full = "/"},
        {.Path = "/", .Full = "/"},
        // A link is not followed: ".." undoes the name before it.
        {.Path = "/finnes-ikke/lenke/../x", .Full = "/finnes-ikke/x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FullPath(c.Path), c.Full) << c.Path;
    }
    EXPECT_THROW(FullPath(""), std::runtime_error);
}

}  // namespace
}  // namespace fjelmira::platform
