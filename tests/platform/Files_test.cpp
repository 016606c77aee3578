/*
 * Tests the platform file functions through real files: each fixture test works in a fresh
 * TempFolder, writes and reads there, and then checks both the bytes and what the folder lists.
 * Failures are caught as text by FailureMessage and checked for a fixed prefix naming the action
 * and the path, followed by the system's own reason. JoinPath, ParentFolder and FullPath are
 * checked as path text, including paths that do not exist on disk.
 */
#include "platform/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/FailureMessage.h"
#include "support/FsPath.h"
#include "support/TempFolder.h"

namespace fjelmira::platform {
namespace {

namespace fs = std::filesystem;

using testing::FailureMessage;
using testing::FromFsPath;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::ToFsPath;

// The system's part of a failure message: what follows "<what> <path>: ".
std::string SystemPart(const std::string& message, std::string_view what, std::string_view path) {
    const std::string prefix = std::string(what) + " " + std::string(path) + ": ";
    // On a wrong prefix the test is marked failed but goes on with an empty result, which callers
    // then see through their own emptiness checks.
    if (!message.starts_with(prefix)) {
        ADD_FAILURE() << "\"" << message << "\" does not start with \"" << prefix << "\"";
        return {};
    }
    return message.substr(prefix.size());
}

// A fresh folder in the temporary folder, removed again after each test.
class FilesTest : public ::testing::Test {
  protected:
    // temp_ is declared before root_, so it is built first; root_ is initialised from temp_.Path()
    // and depends on this declaration order.
    testing::TempFolder temp_;
    const std::string root_ = temp_.Path();
};

TEST_F(FilesTest, FileInAFolderWithNorwegianLettersGoesThroughItsWholeLife) {
    const std::string folder = JoinPath(root_, "Bjørn");
    const std::string file = JoinPath(folder, "skjerm.bin");
    // CR LF, a lone LF and Ctrl-Z would all be changed by a text-mode stream.
    const std::vector<std::uint8_t> bytes = {0x00, 0xFF, 0xFF, 0x0D, 0x0A, 0x0A, 0x1A, 0x80, 0x7F};

    CreateDirectories(folder);
    WriteWholeFile(file, bytes);

    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(ReadWholeFile(file), bytes);
    // FullPath is compared as text with the standard library's absolute path after lexical
    // normalisation.
    EXPECT_EQ(FullPath(file), FromFsPath(fs::absolute(ToFsPath(file)).lexically_normal()));
    EXPECT_EQ(ParentFolder(file), folder);

    // The name as the system stores it: mangled letters would still read back through the same
    // functions, but would list as something other than "Bjørn".
    std::vector<std::u8string> names;
    for (const auto& entry : fs::directory_iterator(ToFsPath(root_))) {
        names.push_back(entry.path().filename().u8string());
    }
    // Exactly one entry is expected, so the file made inside the folder must not appear at the
    // root as well.
    EXPECT_EQ(names, std::vector<std::u8string>{u8"Bjørn"});

    RemoveFile(file);
    // After RemoveFile the same FileExists call that saw the file must now report false.
    EXPECT_FALSE(FileExists(file));
}

TEST_F(FilesTest, TextFileHoldsTheUtf8BytesUnchangedWithoutByteOrderMark) {
    const std::string file = JoinPath(root_, "rapport.html");
    WriteWholeTextFile(file, "æøå ─\nlinje 2\n");

    // æ, ø and å each become two bytes (C3 A6, C3 B8, C3 A5) and ─ becomes three (E2 94 80). The
    // list starts straight with C3, with no EF BB BF, and each newline stays a single 0A rather
    // than CR LF.
    const std::vector<std::uint8_t> expected = {0xC3, 0xA6, 0xC3, 0xB8, 0xC3, 0xA5, ' ',
                                                0xE2, 0x94, 0x80, '\n', 'l',  'i',  'n',
                                                'j',  'e',  ' ',  '2',  '\n'};
    EXPECT_EQ(ReadWholeFile(file), expected);
}

TEST_F(FilesTest, WritingAgainReplacesTheWholeFile) {
    const std::string file = JoinPath(root_, "edid.bin");
    WriteWholeFile(file, std::vector<std::uint8_t>(256, 0xAA));
    WriteWholeFile(file, std::vector<std::uint8_t>{1, 2, 3});

    // 256 bytes followed by 3: any tail of 0xAA left after the three bytes would mean the old file
    // was only overwritten, not replaced.
    EXPECT_EQ(ReadWholeFile(file), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(FilesTest, AReplacedFileLeavesNothingBesideIt) {
    const std::string file = JoinPath(root_, "rapport.html");
    WriteWholeTextFile(file, "første");
    WriteWholeTextFile(file, "andre");

    EXPECT_EQ(ReadWholeFile(file), (std::vector<std::uint8_t>{'a', 'n', 'd', 'r', 'e'}));
    // Only the target is listed, so nothing used while replacing it may remain in the folder.
    EXPECT_EQ(testing::NamesIn(root_), std::vector<std::string>{"rapport.html"});
}

// The new file is made beside the target; when it cannot take the target's place it goes
// again, and what stood there stays as it was.
TEST_F(FilesTest, AWriteThatCannotReplaceItsTargetLeavesNothingBehind) {
    const std::string folder = JoinPath(root_, "mappe");
    CreateDirectories(folder);
    const std::string inside = temp_.File("mappe/x.bin", std::vector<std::uint8_t>{7});

    // The target is an existing folder, so the write must fail with the write prefix and that
    // path.
    EXPECT_THAT(FailureMessage([&] { WriteWholeFile(folder, std::vector<std::uint8_t>{1}); }),
                StartsWith("Kan ikke skrive filen " + folder + ": "));
    EXPECT_EQ(testing::NamesIn(root_), std::vector<std::string>{"mappe"});
    EXPECT_EQ(testing::NamesIn(folder), std::vector<std::string>{"x.bin"});
    // The folder, its one file and that file's byte are all unchanged by the failed write.
    EXPECT_EQ(ReadWholeFile(inside), std::vector<std::uint8_t>{7});
}

TEST_F(FilesTest, EmptyFileIsMadeOrEmptiedInPlace) {
    const std::string probe = JoinPath(root_, ".skrivetest");
    CreateEmptyFile(probe);
    EXPECT_TRUE(FileExists(probe));
    EXPECT_TRUE(ReadWholeFile(probe).empty());

    WriteWholeFile(probe, std::vector<std::uint8_t>{1, 2, 3});
    CreateEmptyFile(probe);
    // A second CreateEmptyFile truncates the three bytes written before it.
    EXPECT_TRUE(ReadWholeFile(probe).empty());
    EXPECT_EQ(testing::NamesIn(root_), std::vector<std::string>{".skrivetest"});

    const std::string intoMissing = JoinPath(JoinPath(root_, "mangler"), ".skrivetest");
    // A missing parent folder is not created; the call fails with the same prefix a write uses.
    EXPECT_THAT(FailureMessage([&] { CreateEmptyFile(intoMissing); }),
                StartsWith("Kan ikke skrive filen " + intoMissing + ": "));
}

TEST_F(FilesTest, ReadingStopsAtTheBound) {
    struct Case {
        std::size_t Size;
        std::size_t Bound;
        std::size_t Read;
    };
    // Bound 0 on a 100-byte file gives nothing, and a bound above the size (1 << 20 over 20000)
    // gives the whole file. 4097 and 12289 (3 × 4096 + 1) stop one byte past a multiple of 4096.
    const Case cases[] = {
        {.Size = 0, .Bound = 10, .Read = 0},
        {.Size = 10, .Bound = 10, .Read = 10},
        {.Size = 11, .Bound = 10, .Read = 10},
        {.Size = 100, .Bound = 0, .Read = 0},
        // Past the first buffer, and past a doubling of it.
        {.Size = 5000, .Bound = 4097, .Read = 4097},
        {.Size = 20000, .Bound = 1u << 20, .Read = 20000},
        {.Size = 20000, .Bound = 12289, .Read = 12289},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes(c.Size);
        for (std::size_t index = 0; index < bytes.size(); ++index) {
            // 253 is prime, so the pattern does not repeat at any power-of-two block size, and a
            // chunk read from the wrong offset shows as wrong values.
            bytes[index] = static_cast<std::uint8_t>(index % 253);
        }
        const std::string file = temp_.File("fil-" + std::to_string(c.Size) + ".bin", bytes);
        // The expected bytes are the first Read bytes of the file, taken by cutting the same
        // vector short.
        bytes.resize(c.Read);
        EXPECT_EQ(ReadFileUpTo(file, c.Bound), bytes) << c.Size << " bytes up to " << c.Bound;
    }
}

TEST_F(FilesTest, EmptyAndLargeFilesReadWhole) {
    const std::string empty = JoinPath(root_, "tom.bin");
    WriteWholeFile(empty, std::vector<std::uint8_t>{});
    EXPECT_TRUE(ReadWholeFile(empty).empty());

    // Larger than any first guess at a buffer, and not a multiple of one.
    std::vector<std::uint8_t> large(3 * 1024 * 1024 + 7);
    for (std::size_t index = 0; index < large.size(); ++index) {
        // The cast keeps the low eight bits, and the index / 251 term shifts the pattern as the
        // file grows, so a repeated or skipped block cannot match.
        large[index] = static_cast<std::uint8_t>(index * 131 + index / 251);
    }
    const std::string file = JoinPath(root_, "stor.bin");
    WriteWholeFile(file, large);
    // The size is checked through std::filesystem, apart from ReadWholeFile, so a short write and
    // a short read cannot hide each other.
    EXPECT_EQ(fs::file_size(ToFsPath(file)), large.size());
    EXPECT_EQ(ReadWholeFile(file), large);
}

TEST_F(FilesTest, OnlyARegularFileExists) {
    const std::string file = JoinPath(root_, "skjerm.bin");
    WriteWholeFile(file, std::vector<std::uint8_t>{0});

    EXPECT_TRUE(FileExists(file));
    // FileExists is true only for a regular file: an empty path, a folder, a file path with a
    // trailing slash and a missing name all give false.
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(root_));
    EXPECT_FALSE(FileExists(file + "/"));
    EXPECT_FALSE(FileExists(JoinPath(root_, "mangler.bin")));
}

TEST_F(FilesTest, FailuresNameThePath) {
    const std::string missing = JoinPath(root_, "Bjørn.bin");
    const std::vector<std::uint8_t> bytes = {0};

    // The missing name holds ø, so the message must hold that UTF-8 text unchanged.
    EXPECT_THAT(FailureMessage([&] { ReadWholeFile(missing); }), HasSubstr(missing));
    EXPECT_THAT(FailureMessage([&] { RemoveFile(missing); }), HasSubstr(missing));
    EXPECT_THAT(FailureMessage([&] { WriteWholeFile(JoinPath(missing, "x.bin"), bytes); }),
                HasSubstr(missing));
}

// A folder opened as a file used to be reported as a missing file: the run then claims that a
// file is gone which plainly is there.
TEST_F(FilesTest, ReadingAFolderGivesTheSystemsReasonNotAMissingFile) {
    const std::string missing = JoinPath(root_, "mangler.bin");
    const std::string notFound =
        SystemPart(FailureMessage([&] { ReadWholeFile(missing); }), "Kan ikke lese filen", missing);
    const std::string folderRead =
        SystemPart(FailureMessage([&] { ReadWholeFile(root_); }), "Kan ikke lese filen", root_);

    // Only non-empty and different are required, because the system's wording for either reason
    // varies by platform.
    EXPECT_FALSE(notFound.empty());
    EXPECT_FALSE(folderRead.empty());
    EXPECT_NE(folderRead, notFound);
}

TEST_F(FilesTest, EachFailureStartsWithWhatFailedAndThePath) {
    const std::vector<std::uint8_t> bytes = {0};
    const std::string plainFile = temp_.File("vanlig-fil", bytes);
    const std::string missingFolder = JoinPath(JoinPath(root_, "mangler"), "rapport.html");
    const std::string throughFile = JoinPath(plainFile, "undermappe");
    const std::string missingFile = JoinPath(root_, "mangler.bin");

    EXPECT_THAT(FailureMessage([&] { WriteWholeFile(missingFolder, bytes); }),
                StartsWith("Kan ikke skrive filen " + missingFolder + ": "));
    EXPECT_THAT(FailureMessage([&] { WriteWholeTextFile(missingFolder, "x"); }),
                StartsWith("Kan ikke skrive filen " + missingFolder + ": "));
    EXPECT_THAT(FailureMessage([&] { CreateDirectories(throughFile); }),
                StartsWith("Kan ikke opprette mappen " + throughFile + ": "));
    EXPECT_THAT(FailureMessage([&] { RemoveFile(missingFile); }),
                StartsWith("Kan ikke slette filen " + missingFile + ": "));
    // The failed write into mangler/ must not have created that folder.
    EXPECT_FALSE(fs::exists(ToFsPath(JoinPath(root_, "mangler"))));
}

TEST_F(FilesTest, CreatingExistingFoldersIsNoFailure) {
    const std::string nested = JoinPath(JoinPath(root_, "a"), "ø");
    CreateDirectories(nested);
    // A second call on folders that already exist must not throw.
    CreateDirectories(nested);

    EXPECT_TRUE(fs::is_directory(ToFsPath(nested)));
}

TEST_F(FilesTest, CreatesEveryMissingFolderOfANestedPath) {
    const std::string deepest = JoinPath(JoinPath(JoinPath(root_, "en"), "to"), "tre");
    // A trailing slash is accepted, and each of en, to and tre is created.
    CreateDirectories(deepest + "/");

    EXPECT_TRUE(fs::is_directory(ToFsPath(deepest)));
    CreateDirectories(root_);
    // Calling it on the existing root adds nothing inside the deepest folder.
    EXPECT_TRUE(fs::is_empty(ToFsPath(deepest)));
}

TEST_F(FilesTest, AFileIsNoFolder) {
    const std::string plainFile = temp_.File("vanlig-fil", std::vector<std::uint8_t>{7});

    EXPECT_THROW(CreateDirectories(plainFile), std::runtime_error);
    EXPECT_THROW(CreateDirectories(JoinPath(JoinPath(plainFile, "a"), "b")), std::runtime_error);
    // Both failures leave the plain file and its byte as they were.
    EXPECT_EQ(ReadWholeFile(plainFile), std::vector<std::uint8_t>{7});
}

TEST_F(FilesTest, RemovingAMissingFileFails) {
    EXPECT_THROW(RemoveFile(JoinPath(root_, "mangler.bin")), std::runtime_error);
}

TEST_F(FilesTest, FullPathOfARelativePathStartsInTheCurrentFolder) {
    const std::string current = FromFsPath(fs::current_path());

    EXPECT_EQ(FullPath("rapport.html"), JoinPath(current, "rapport.html"));
    // ut is undone by the .. after it and . is dropped, giving current/rapporter/skjerm.html.
    EXPECT_EQ(FullPath("ut/../rapporter/./skjerm.html"),
              JoinPath(JoinPath(current, "rapporter"), "skjerm.html"));
}

TEST_F(FilesTest, FullPathOfAPathThatDoesNotExistYet) {
    const std::string planned = JoinPath(JoinPath(JoinPath(root_, "ny"), ".."), "rapport.html");

    EXPECT_EQ(FullPath(planned), JoinPath(FullPath(root_), "rapport.html"));
    EXPECT_FALSE(fs::exists(ToFsPath(JoinPath(root_, "ny"))));
}

TEST(PathText, ParentFolderDropsTheLastPart) {
    struct Case {
        std::string_view Path;
        std::string_view Parent;
    };
    // A trailing separator is dropped before the last part (a/b/ gives a/b), and a doubled one
    // counts as one (a//b gives a). / stays /, and a bare name or empty path gives an empty
    // parent.
    const Case cases[] = {
        {.Path = "a/b/skjerm.bin", .Parent = "a/b"},
        {.Path = "a/b/", .Parent = "a/b"},
        {.Path = "a//b", .Parent = "a"},
        {.Path = "/a", .Parent = "/"},
        {.Path = "/", .Parent = "/"},
        {.Path = "skjerm.bin", .Parent = ""},
        {.Path = "", .Parent = ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParentFolder(c.Path), c.Parent) << c.Path;
    }
}

}  // namespace
}  // namespace fjelmira::platform
