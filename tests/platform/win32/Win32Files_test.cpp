/*
 * Runs the platform file and path functions against the real Windows file system in a temporary
 * folder. A failure must name the action and the path, followed by the system's message for the
 * error code. A refused write must leave the old bytes and no extra file, and only disk files may
 * be read. The path text functions must handle drives, UNC shares and both separators, and each
 * failure case compares FailureMessage's text for an action with a whole expected string.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/win32/Handles.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/Utf16.h"
#include "support/FailureMessage.h"
#include "support/FsPath.h"
#include "support/TempFolder.h"

namespace fjelmira::platform {
namespace {

using testing::FailureMessage;

class Win32FilesTest : public ::testing::Test {
  protected:
    testing::TempFolder temp_;
    // temp_ is declared first, so the folder exists before root_ copies its path.
    const std::string root_ = temp_.Path();
};

// Each failure names what failed and the path, then the system's own words for why.
TEST_F(Win32FilesTest, FailuresCarryTheSystemsOwnMessage) {
    const std::vector<std::uint8_t> bytes = {1};
    const std::string plainFile = temp_.File("vanlig-fil", bytes);
    // The mangler folder is never created, so the write's parent folder is missing.
    const std::string intoMissingFolder = root_ + "\\mangler\\rapport.html";
    // Treats the plain file as a folder, so making folders below it must fail.
    const std::string throughFile = plainFile + "\\a\\b";
    const std::string missing = root_ + "\\mangler.bin";

    struct Case {
        std::string_view Name;
        std::function<void()> Action;
        std::string Expected;
    };
    // Windows refuses to open a folder as a file with access denied, and creating folders where a
    // file already stands gives already-exists, whether the file is the target or lies on the way
    // to it.
    const Case cases[] = {
        {.Name = "read a folder",
         .Action = [&] { ReadWholeFile(root_); },
         .Expected = "Kan ikke lese filen " + root_ + ": " + SystemMessage(ERROR_ACCESS_DENIED)},
        {.Name = "read a missing file",
         .Action = [&] { ReadWholeFile(missing); },
         .Expected = "Kan ikke lese filen " + missing + ": " + SystemMessage(ERROR_FILE_NOT_FOUND)},
        {.Name = "write into a missing folder",
         .Action = [&] { WriteWholeFile(intoMissingFolder, bytes); },
         .Expected = "Kan ikke skrive filen " + intoMissingFolder + ": " +
                     SystemMessage(ERROR_PATH_NOT_FOUND)},
        {.Name = "folders through a file",
         .Action = [&] { CreateDirectories(throughFile); },
         .Expected = "Kan ikke opprette mappen " + throughFile + ": " +
                     SystemMessage(ERROR_ALREADY_EXISTS)},
        {.Name = "a folder where a file is",
         .Action = [&] { CreateDirectories(plainFile); },
         .Expected =
             "Kan ikke opprette mappen " + plainFile + ": " + SystemMessage(ERROR_ALREADY_EXISTS)},
        {.Name = "remove a missing file",
         .Action = [&] { RemoveFile(missing); },
         .Expected =
             "Kan ikke slette filen " + missing + ": " + SystemMessage(ERROR_FILE_NOT_FOUND)},
    };
    for (const Case& c : cases) {
        // The case name labels any failed expectation, and the loop goes on through the remaining
        // cases.
        EXPECT_EQ(FailureMessage(c.Action), c.Expected) << c.Name;
    }
}

TEST_F(Win32FilesTest, AFileAnotherProgramHoldsIsReportedAsSuch) {
    const std::string file = temp_.File("låst.bin", std::vector<std::uint8_t>{1});
    // Share mode 0 denies every other open, so the read below meets a sharing violation as if
    // another program held the file.
    const UniqueHandle held(CreateFileW(Utf8ToWide(file).c_str(), GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held) << SystemMessage(GetLastError());

    // The file still counts as existing while it is locked; only the read is expected to fail.
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(FailureMessage([&] { ReadWholeFile(file); }),
              "Kan ikke lese filen " + file + ": " + SystemMessage(ERROR_SHARING_VIOLATION));
}

TEST_F(Win32FilesTest, BothSeparatorsNameTheSameFile) {
    const std::string file = temp_.File("skjerm.bin", std::vector<std::uint8_t>{1, 2});
    std::string forward = file;
    // Turns every backslash of the temp path into a forward slash, naming the same file with the
    // other separator.
    for (char& c : forward) {
        if (c == '\\') {
            c = '/';
        }
    }

    EXPECT_TRUE(FileExists(forward));
    EXPECT_EQ(ReadWholeFile(forward), (std::vector<std::uint8_t>{1, 2}));
    // FullPath gives back the backslash form, equal to the path temp_ produced.
    EXPECT_EQ(FullPath(forward), file);
    // The system would look past a trailing separator and find the file.
    EXPECT_FALSE(FileExists(file + "\\"));
    EXPECT_FALSE(FileExists(file + "/"));
}

// A read-only file refuses to be replaced, as it refuses to be written; the new file made for
// it goes again, and the earlier bytes stay.
TEST_F(Win32FilesTest, AReadOnlyFileIsNotReplaced) {
    const std::string file = temp_.File("låst.html", std::vector<std::uint8_t>{1});
    const std::wstring wide = Utf8ToWide(file);
    // With the read-only attribute set, the replacing write must fail with access denied.
    ASSERT_TRUE(SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));

    EXPECT_EQ(FailureMessage([&] { WriteWholeFile(file, std::vector<std::uint8_t>{2}); }),
              "Kan ikke skrive filen " + file + ": " + SystemMessage(ERROR_ACCESS_DENIED));
    EXPECT_EQ(ReadWholeFile(file), std::vector<std::uint8_t>{1});
    // NamesIn lists the folder, so any file the failed write left behind would show up here.
    EXPECT_EQ(testing::NamesIn(root_), std::vector<std::string>{"låst.html"});
    // Cleared again, because a read-only file cannot be deleted when the temp folder is removed.
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A file left by a run that was killed, under the name this process would pick first, is
// passed by and left alone.
TEST_F(Win32FilesTest, AnotherRunsNewFileIsLeftAlone) {
    // Uses this process's own id and the counter 0, so the write's first choice of temporary name
    // is already taken.
    const std::string stale = ".fjelmira-" + std::to_string(GetCurrentProcessId()) + "-0.tmp";
    temp_.File(stale, std::vector<std::uint8_t>{9, 9});
    const std::string file = root_ + "\\skjerm.bin";

    WriteWholeFile(file, std::vector<std::uint8_t>{1, 2});

    EXPECT_EQ(ReadWholeFile(file), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(ReadWholeFile(root_ + "\\" + stale), (std::vector<std::uint8_t>{9, 9}));
    // Exactly these two names remain, so the write used some other temporary name and did not
    // leave it behind.
    EXPECT_EQ(testing::NamesIn(root_), (std::vector<std::string>{stale, "skjerm.bin"}));
}

// A device or a pipe is refused before a byte is read: a read from COM1 or an idle pipe waits
// for ever.
TEST(Win32FileReading, OnlyDiskFilesAreRead) {
    const std::string pipeName =
        "\\\\.\\pipe\\fjelmira-test-" + std::to_string(GetCurrentProcessId());
    // One outbound pipe instance with no client connected; a read from it would block.
    const UniqueHandle pipe(CreateNamedPipeW(Utf8ToWide(pipeName).c_str(), PIPE_ACCESS_OUTBOUND,
                                             PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0,
                                             nullptr));
    ASSERT_TRUE(pipe) << SystemMessage(GetLastError());

    // NUL is the null device; both it and the pipe must give the same not-a-disk-file message.
    for (const std::string& path : {std::string("NUL"), pipeName}) {
        EXPECT_EQ(FailureMessage([&] { ReadWholeFile(path); }),
                  "Kan ikke lese filen " + path + ": ikke en vanlig fil på disk");
    }
}

TEST(Win32FileReading, ASerialPortIsNotRead) {
    {
        // A serial port is opened by one program at a time: this look is closed again first.
        const UniqueHandle port(CreateFileW(L"COM1", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
        // GTEST_SKIP returns from the test, so on a machine without COM1 nothing below runs.
        if (!port) {
            GTEST_SKIP() << "no serial port COM1 to open here: " << SystemMessage(GetLastError());
        }
    }
    EXPECT_EQ(FailureMessage([] { ReadWholeFile("COM1"); }),
              "Kan ikke lese filen COM1: ikke en vanlig fil på disk");
}

// A drive root and a share root are their own parents, a path ending in a separator has the text
// before it as its parent, a drive-relative path keeps just the drive, and a bare name has an
// empty parent.
TEST(Win32PathText, ParentFolderKnowsDrivesAndShares) {
    struct Case {
        std::string_view Path;
        std::string_view Parent;
    };
    const Case cases[] = {
        {.Path = "C:\\a\\b", .Parent = "C:\\a"},
        {.Path = "C:/a/b", .Parent = "C:/a"},
        {.Path = "C:\\a/b\\", .Parent = "C:\\a/b"},
        {.Path = "C:\\a", .Parent = "C:\\"},
        {.Path = "C:\\", .Parent = "C:\\"},
        {.Path = "C:a", .Parent = "C:"},
        {.Path = "\\\\server\\share\\x", .Parent = "\\\\server\\share"},
        {.Path = "\\\\server\\share", .Parent = "\\\\server\\share"},
        {.Path = "//server/share/a/x", .Parent = "//server/share/a"},
        {.Path = "\\\\?\\C:\\a", .Parent = "\\\\?\\C:\\"},
        {.Path = "\\a", .Parent = "\\"},
        {.Path = "a\\b", .Parent = "a"},
        {.Path = "skjerm.bin", .Parent = ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParentFolder(c.Path), c.Parent) << c.Path;
    }
}

// A name with a drive or a share replaces the folder, and a name rooted without a drive keeps only
// the folder's drive or share; a separator is added only when the folder ends in neither a
// separator nor a bare drive.
TEST(Win32PathText, JoinPathKnowsDrivesAndShares) {
    struct Case {
        std::string_view Folder;
        std::string_view Name;
        std::string_view Joined;
    };
    const Case cases[] = {
        {.Folder = "C:\\a", .Name = "x.bin", .Joined = "C:\\a\\x.bin"},
        {.Folder = "C:/a/", .Name = "x.bin", .Joined = "C:/a/x.bin"},
        {.Folder = "C:\\", .Name = "x.bin", .Joined = "C:\\x.bin"},
        {.Folder = "C:", .Name = "x.bin", .Joined = "C:x.bin"},
        {.Folder = "\\\\server\\share", .Name = "x.bin", .Joined = "\\\\server\\share\\x.bin"},
        {.Folder = "", .Name = "x.bin", .Joined = "x.bin"},
        {.Folder = "C:\\a", .Name = "D:\\y\\x.bin", .Joined = "D:\\y\\x.bin"},
        {.Folder = "C:\\a",
         .Name = "\\\\server\\share\\x.bin",
         .Joined = "\\\\server\\share\\x.bin"},
        // Rooted without a drive: on the folder's own drive or share.
        {.Folder = "C:\\a\\b", .Name = "\\x.bin", .Joined = "C:\\x.bin"},
        {.Folder = "\\\\server\\share\\a", .Name = "/x.bin", .Joined = "\\\\server\\share/x.bin"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JoinPath(c.Folder, c.Name), c.Joined) << c.Folder << " + " << c.Name;
    }
}

TEST(Win32PathText, FullPathResolvesDotsAndSeparators) {
    // Forward slashes become backslashes, and the . and .. segments are resolved away.
    EXPECT_EQ(FullPath("C:/a/./b/../c.html"), "C:\\a\\c.html");
    EXPECT_EQ(FullPath("\\\\server\\share\\a\\..\\x.html"), "\\\\server\\share\\x.html");
    // Non-ASCII letters in the UTF-8 text come back unchanged.
    EXPECT_EQ(FullPath("D:\\Bjørn\\rapport.html"), "D:\\Bjørn\\rapport.html");
}

}  // namespace
}  // namespace fjelmira::platform
