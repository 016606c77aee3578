/*
 * Pins down the logo and the banner that Program writes. The first test fixes the logo's shape
 * line by line: length, indent, no trailing blank, printable ASCII only. The second builds the
 * expected banner in FakeConsole's colour-marker form and requires the console to end in its
 * default colour.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/Program.h"
#include "support/FakeConsole.h"

namespace fjelmira {
namespace {

TEST(Banner, LogoLinesHaveTheirFixedShape) {
    const std::vector<std::string>& logo = Program::LogoLines();
    const std::vector<std::size_t> lengths = {9, 13, 14, 16, 26, 27, 27, 27, 27, 27, 27, 27, 27};
    ASSERT_EQ(logo.size(), lengths.size());
    for (std::size_t i = 0; i < logo.size(); ++i) {
        const std::string& line = logo[i];
        SCOPED_TRACE("logo line " + std::to_string(i) + ": \"" + line + "\"");
        EXPECT_EQ(line.size(), lengths[i]);
        // An all-blank line would give npos, which passes the lower bound but fails the upper one.
        const std::size_t indent = line.find_first_not_of(' ');
        EXPECT_GE(indent, 5U);
        EXPECT_LE(indent, 10U);
        EXPECT_NE(line.back(), ' ');
        for (const char c : line) {
            EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << "not printable ASCII: " << int{c};
        }
    }
}

// The logo line in dark gray, padded to 30 columns so the text beside it starts in column 31.
std::string Logo(std::size_t index) {
    std::string line = Program::LogoLines().at(index);
    // Every logo line is at most 27 long, so the subtraction never wraps. A 9-long line gets 21
    // spaces.
    line.append(30 - line.size(), ' ');
    return line;
}

TEST(Banner, TextStandsBesideTheFirstNineLogoLines) {
    std::string rule;
    for (int i = 0; i < 29; ++i) {
        rule += "\u2500";
    }
    // Empty text lines write nothing visible, so the dark gray of the logo runs on.
    const std::string expected =
        "\n"
        "{DarkGray}" +
        Logo(0) + "\n" + Logo(1) + "\n" + Logo(2) +
        "{White}T O R V E L U N D\n"
        "{DarkGray}" +
        Logo(3) +
        "{Gray}K R E T S V E R K\n"
        "{DarkGray}" +
        Logo(4) + "\n" + Logo(5) + rule + "\n" + Logo(6) +
        "{Cyan}Fjelmira v1.0\n"
        "{DarkGray}" +
        Logo(7) + "Leser EDID fra tilkoblede skjermer\n" + Logo(8) + "www.torvelund.example\n" +
        Logo(9) + "\n" + Logo(10) + "\n" + Logo(11) + "\n" + Logo(12) + "\n";
    testing::FakeConsole console;
    Program::PrintBanner(console);
    EXPECT_EQ(console.Out(), expected);
    // After the last write the banner must hand the console back in its default colour.
    EXPECT_EQ(console.CurrentColor(), platform::ConsoleColor::Default);
}

}  // namespace
}  // namespace fjelmira
