#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include <cerrno>
#include <cstddef>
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

// A file-size limit for the process while it lives, with SIGXFSZ ignored so that a write past
// it fails with EFBIG instead of ending the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedAction_ = signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{.rlim_cur = bytes, .rlim_max = saved_.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, savedAction_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*savedAction_)(int) = SIG_DFL;
};

// A write that fails part-way (here at a file-size limit; a full disk alike) must not cost the
// file that was there: the earlier report stays byte for byte, and nothing else is left.
TEST_F(PosixFilesTest, AWriteThatFailsPartWayKeepsTheEarlierFile) {
    const std::vector<std::uint8_t> earlier(300, 'e');
    const std::string file = temp_.File("rapport.html", earlier);
    const std::vector<std::uint8_t> larger(10000, 'n');

    std::string message;
    {
        const FileSizeLimit limit(4096);
        message = FailureMessage([&] { WriteWholeFile(file, larger); });
    }
    EXPECT_EQ(message, "Kan ikke skrive filen " + file + ": " + SystemMessage(EFBIG));
    EXPECT_EQ(ReadWholeFile(file), earlier);
    EXPECT_EQ(testing::NamesIn(root_), std::vector<std::string>{"rapport.html"});
}

// A file left by a run that was killed, under the name this process would pick first, is
// passed by and left alone.
TEST_F(PosixFilesTest, AnotherRunsNewFileIsLeftAlone) {
    const std::string stale = ".fjelmira-" + std::to_string(getpid()) + "-0.tmp";
    temp_.File(stale, std::vector<std::uint8_t>{9, 9});
    const std::string file = root_ + "/skjerm.bin";

    WriteWholeFile(file, std::vector<std::uint8_t>{1, 2});

    EXPECT_EQ(ReadWholeFile(file), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(ReadWholeFile(root_ + "/" + stale), (std::vector<std::uint8_t>{9, 9}));
    EXPECT_EQ(testing::NamesIn(root_), (std::vector<std::string>{stale, "skjerm.bin"}));
}

TEST_F(PosixFilesTest, AReadOnlyFileIsNotReplaced) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root from writing";
    }
    const std::string file = temp_.File("låst.html", std::vector<std::uint8_t>{1});
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);

    EXPECT_EQ(FailureMessage([&] { WriteWholeFile(file, std::vector<std::uint8_t>{2}); }),
              "Kan ikke skrive filen " + file + ": " + SystemMessage(EACCES));
    EXPECT_EQ(ReadWholeFile(file), std::vector<std::uint8_t>{1});
    EXPECT_EQ(testing::NamesIn(root_), std::vector<std::string>{"låst.html"});
}

// A device, a FIFO or a socket is refused at once: a read from it may wait for ever (a FIFO
// without a writer, a serial line) or never end.
TEST_F(PosixFilesTest, OnlyRegularFilesAreRead) {
    const std::string fifo = root_ + "/kanal";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = root_ + "/sokkel";
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    for (const std::string& path : {fifo, std::string("/dev/null"), std::string("/dev/zero")}) {
        EXPECT_EQ(FailureMessage([&] { ReadWholeFile(path); }),
                  "Kan ikke lese filen " + path + ": ikke en vanlig fil på disk");
    }
    // A socket cannot even be opened; what matters is that it fails instead of waiting.
    EXPECT_THAT(FailureMessage([&] { ReadWholeFile(socketPath); }),
                ::testing::StartsWith("Kan ikke lese filen " + socketPath + ": "));
    close(listening);
}

// Some files of /proc are regular, say they are empty, and then never end; this one also
// refuses reads that are not a multiple of 8 bytes long, so a bound of an odd size must not
// turn into a read of an odd size.
TEST(PosixFileReading, AFileWithoutEndStopsAtTheBound) {
    for (const std::size_t bound : {std::size_t{1} << 20, (std::size_t{1} << 20) + 1}) {
        EXPECT_EQ(ReadFileUpTo("/proc/self/pagemap", bound).size(), bound);
    }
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
