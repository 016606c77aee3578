#include "platform/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace fjelmira::platform {
namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;

std::string FailureMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no failure)";
}

// A fresh folder in the temporary folder, removed again after each test.
class FilesTest : public ::testing::Test {
  protected:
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
    EXPECT_EQ(FullPath(file), FromPath(fs::absolute(ToPath(file)).lexically_normal()));
    EXPECT_EQ(ParentFolder(file), folder);

    // The name as the system stores it: mangled letters would still read back through the same
    // functions, but would list as something other than "Bjørn".
    std::vector<std::u8string> names;
    for (const auto& entry : fs::directory_iterator(ToPath(root_))) {
        names.push_back(entry.path().filename().u8string());
    }
    EXPECT_EQ(names, std::vector<std::u8string>{u8"Bjørn"});

    RemoveFile(file);
    EXPECT_FALSE(FileExists(file));
}

TEST_F(FilesTest, TextFileHoldsTheUtf8BytesUnchangedWithoutByteOrderMark) {
    const std::string file = JoinPath(root_, "rapport.html");
    WriteWholeTextFile(file, "æøå ─\nlinje 2\n");

    const std::vector<std::uint8_t> expected = {0xC3, 0xA6, 0xC3, 0xB8, 0xC3, 0xA5, ' ',
                                                0xE2, 0x94, 0x80, '\n', 'l',  'i',  'n',
                                                'j',  'e',  ' ',  '2',  '\n'};
    EXPECT_EQ(ReadWholeFile(file), expected);
}

TEST_F(FilesTest, WritingAgainReplacesTheWholeFile) {
    const std::string file = JoinPath(root_, "edid.bin");
    WriteWholeFile(file, std::vector<std::uint8_t>(256, 0xAA));
    WriteWholeFile(file, std::vector<std::uint8_t>{1, 2, 3});

    EXPECT_EQ(ReadWholeFile(file), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(FilesTest, OnlyARegularFileExists) {
    const std::string file = JoinPath(root_, "skjerm.bin");
    WriteWholeFile(file, std::vector<std::uint8_t>{0});

    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(root_));
    EXPECT_FALSE(FileExists(file + "/"));
    EXPECT_FALSE(FileExists(JoinPath(root_, "mangler.bin")));
}

TEST_F(FilesTest, FailuresNameThePath) {
    const std::string missing = JoinPath(root_, "Bjørn.bin");
    const std::vector<std::uint8_t> bytes = {0};

    EXPECT_THAT(FailureMessage([&] { ReadWholeFile(missing); }), HasSubstr(missing));
    EXPECT_THAT(FailureMessage([&] { RemoveFile(missing); }), HasSubstr(missing));
    EXPECT_THAT(FailureMessage([&] { WriteWholeFile(JoinPath(missing, "x.bin"), bytes); }),
                HasSubstr(missing));
}

TEST_F(FilesTest, CreatingExistingFoldersIsNoFailure) {
    const std::string nested = JoinPath(JoinPath(root_, "a"), "ø");
    CreateDirectories(nested);
    CreateDirectories(nested);

    EXPECT_TRUE(fs::is_directory(ToPath(nested)));
}

}  // namespace
}  // namespace fjelmira::platform
