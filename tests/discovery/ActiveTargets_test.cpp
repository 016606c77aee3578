// The active display paths turned into the map that the registry walk joins with.
#include <gtest/gtest.h>

#include <string>

#include "discovery/MonitorEnumerator.h"
#include "support/FakeDisplayConfiguration.h"

namespace fjelmira {
namespace {

using testing::FakeDisplayConfiguration;

// One output technology number, and the connection text that ConnectionText should give for it.
struct ConnectionCase {
    std::uint32_t Technology;
    const char* Expected;
};

// Prints the raw technology number, so that a failing case is named by its input in the test
// output.
void PrintTo(const ConnectionCase& c, std::ostream* os) {
    *os << c.Technology;
}

class ConnectionTextTest : public ::testing::TestWithParam<ConnectionCase> {};

TEST_P(ConnectionTextTest, NamesKnownTechnologiesAndNumbersTheRest) {
    EXPECT_EQ(MonitorEnumerator::ConnectionText(GetParam().Technology), GetParam().Expected);
}

// Numbers without a name fall back to "Type " plus the number in unsigned decimal. These include
// 7, 18 and both neighbours of 0x80000000, so 0x80000001 reads "Type 2147483649" and not a
// negative value. Only 0x80000000 and 0xFFFFFFFF have names above the small numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionTextTest,
    ::testing::Values(ConnectionCase{0, "VGA (HD15)"}, ConnectionCase{5, "HDMI"},
                      ConnectionCase{6, "LVDS"}, ConnectionCase{7, "Type 7"},
                      ConnectionCase{8, "D-Jpn"}, ConnectionCase{10, "DisplayPort (ekstern)"},
                      ConnectionCase{11, "DisplayPort (intern)"}, ConnectionCase{14, "SDTV-dongle"},
                      ConnectionCase{17, "Indirect Virtual"}, ConnectionCase{18, "Type 18"},
                      ConnectionCase{0x7FFFFFFFu, "Type 2147483647"},
                      ConnectionCase{0x80000000u, "Intern panel"},
                      ConnectionCase{0x80000001u, "Type 2147483649"},
                      ConnectionCase{0xFFFFFFFFu, "Annet"}));

// The table size is fixed at 19, so adding or removing a name fails here as well as in the mapped
// cases.
TEST(ConnectionNames, HasNineteenEntries) {
    EXPECT_EQ(MonitorEnumerator::ConnectionNames().size(), 19U);
}

// A device path, and the instance identifier expected from it, or nullopt where none can be
// formed.
struct PathCase {
    const char* Path;
    std::optional<std::string> Expected;
};

// Quotes the path, so that empty and whitespace-only inputs stay visible in the test output.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << '"' << c.Path << '"';
}

class DevicePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DevicePathTest, GivesTheInstanceIdentifier) {
    EXPECT_EQ(MonitorEnumerator::DevicePathToInstanceId(GetParam().Path), GetParam().Expected);
}

// The cases show the rule. Leading backslashes, question marks and dots are skipped, the text is
// cut at the first '{', the rest is split at '#', and empty parts are dropped. At least three
// parts are needed, joined with '\' in their original letter case. So "DISPLAY##ABC#1###{guid}"
// becomes DISPLAY, ABC and 1, which gives DISPLAY\ABC\1. "DISPLAY#A{B#C" is cut to "DISPLAY#A",
// only two parts, which gives nullopt.
INSTANTIATE_TEST_SUITE_P(
    Cases, DevicePathTest,
    ::testing::Values(
        PathCase{
            R"(\\?\DISPLAY#ABC1234#5&1a2b3c4d&0&UID4352#{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7})",
            R"(DISPLAY\ABC1234\5&1a2b3c4d&0&UID4352)"},
        PathCase{R"(\\?\DISPLAY#Default_Monitor#0000&0000#{E6F07B5F-EE97-4A90-B076-33F57BF4EAA7})",
                 R"(DISPLAY\Default_Monitor\0000&0000)"},
        // Without braces the path is split whole.
        PathCase{"DISPLAY#ABC1234#1&2345", R"(DISPLAY\ABC1234\1&2345)"},
        // Any mix of leading backslashes, question marks and dots goes.
        PathCase{R"(.\?\\.DISPLAY#ABC#1)", R"(DISPLAY\ABC\1)"},
        // Empty parts are dropped, so doubled and trailing '#' do no harm.
        PathCase{"DISPLAY##ABC#1###{guid}", R"(DISPLAY\ABC\1)"},
        PathCase{"DISPLAY#ABC#1#", R"(DISPLAY\ABC\1)"},
        // More than three parts are all kept.
        PathCase{"DISPLAY#ABC#1#extra#{guid}", R"(DISPLAY\ABC\1\extra)"},
        // Fewer than three give nothing.
        PathCase{"DISPLAY#ABC#{guid}", std::nullopt}, PathCase{"DISPLAY#A{B#C", std::nullopt},
        // Nothing but the braces after the leading characters: nothing is cut, one part.
        PathCase{R"(\\?\{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7})", std::nullopt},
        PathCase{R"(\\?\)", std::nullopt}, PathCase{"", std::nullopt}));

// Builds a display configuration path by path and runs GetActiveTargets on it. Each test adds its
// paths before it calls Targets.
class ActiveTargetsTest : public ::testing::Test {
  protected:
    // A nullopt gdiName stands for a source whose GDI name could not be read. The default
    // technology 10 maps to "DisplayPort (ekstern)".
    void AddPath(std::string devicePath, std::optional<std::string> gdiName,
                 std::string friendlyName = "Vidde 27", std::uint32_t technology = 10) {
        display_.Paths.push_back(
            {.Target = DisplayTargetName{.OutputTechnology = technology,
                                         .FriendlyName = std::move(friendlyName),
                                         .DevicePath = std::move(devicePath)},
             .GdiName = std::move(gdiName)});
    }
    MonitorEnumerator::ActiveTargets Targets() {
        return MonitorEnumerator::GetActiveTargets(display_);
    }

    FakeDisplayConfiguration display_;
};

// The key is upper-cased: "abc1234" and "1a2b" in the path become ABC1234 and 5&1A2B. The friendly
// name and GDI name keep their case, and 0x80000000 becomes "Intern panel".
TEST_F(ActiveTargetsTest, KeysAreUpperCasedIdentifiersWithTheTargetsFacts) {
    AddPath(R"(\\?\DISPLAY#abc1234#5&1a2b&0&UID1#{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7})",
            R"(\\.\DISPLAY3)", "Vidde 27", 0x80000000u);

    const auto targets = Targets();

    ASSERT_EQ(targets.size(), 1U);
    const auto& [key, info] = *targets.begin();
    EXPECT_EQ(key, R"(DISPLAY\ABC1234\5&1A2B&0&UID1)");
    EXPECT_EQ(info.FriendlyName, "Vidde 27");
    EXPECT_EQ(info.Connection, "Intern panel");
    EXPECT_EQ(info.GdiName, R"(\\.\DISPLAY3)");
}

// Both paths reduce to the key DISPLAY\ABC\1&2 after upper-casing. The second one replaces the
// first instead of adding an entry, so its name, connection text "Annet" and GDI name are what
// remain.
TEST_F(ActiveTargetsTest, LaterPathWinsForTheSameMonitorWhateverItsLetterCase) {
    AddPath("DISPLAY#ABC#1&2#{g}", R"(\\.\DISPLAY1)", "Første", 5);
    AddPath("display#abc#1&2#{g}", R"(\\.\DISPLAY2)", "Andre", 0xFFFFFFFFu);

    const auto targets = Targets();

    ASSERT_EQ(targets.size(), 1U);
    const auto& info = targets.at(R"(DISPLAY\ABC\1&2)");
    EXPECT_EQ(info.FriendlyName, "Andre");
    EXPECT_EQ(info.Connection, "Annet");
    EXPECT_EQ(info.GdiName, R"(\\.\DISPLAY2)");
}

struct FriendlyCase {
    const char* Name;
    std::optional<std::string> Expected;
};

void PrintTo(const FriendlyCase& c, std::ostream* os) {
    *os << '"' << c.Name << '"';
}

class FriendlyNameTest : public ActiveTargetsTest,
                         public ::testing::WithParamInterface<FriendlyCase> {};

// Only a name made wholly of Unicode white space becomes nullopt. Other names, padded ones too,
// are kept untrimmed, and the monitor's entry is present either way.
TEST_P(FriendlyNameTest, BlankNamesAreAbsentAndTheMonitorStaysActive) {
    AddPath("DISPLAY#ABC#1#{g}", R"(\\.\DISPLAY1)", GetParam().Name);
    const auto targets = Targets();
    ASSERT_EQ(targets.size(), 1U);
    EXPECT_EQ(targets.begin()->second.FriendlyName, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FriendlyNameTest,
    ::testing::Values(FriendlyCase{"", std::nullopt}, FriendlyCase{"   ", std::nullopt},
                      FriendlyCase{" \t\r\n", std::nullopt},
                      // No-break space, ideographic space, line separator.
                      FriendlyCase{"\xC2\xA0\xE3\x80\x80\xE2\x80\xA8", std::nullopt},
                      // Zero width space is not white space.
                      FriendlyCase{"\xE2\x80\x8B", "\xE2\x80\x8B"},
                      FriendlyCase{" Vidde 27 ", " Vidde 27 "},
                      FriendlyCase{"Display1", "Display1"}));

// An unreadable source name stays nullopt, while an empty one stays an empty string, so the map
// keeps the two apart.
TEST_F(ActiveTargetsTest, FailedSourceNameLeavesTheGdiNameAbsentButAnEmptyOneIsKept) {
    AddPath("DISPLAY#ABC#1#{g}", std::nullopt);
    AddPath("DISPLAY#ABC#2#{g}", "");

    const auto targets = Targets();

    ASSERT_EQ(targets.size(), 2U);
    EXPECT_EQ(targets.at(R"(DISPLAY\ABC\1)").GdiName, std::nullopt);
    EXPECT_EQ(targets.at(R"(DISPLAY\ABC\2)").GdiName, "");
}

// Four paths give one entry. The path with no target name, the path that is only the braced part,
// and the path with just two parts all give no key. Only the path with three parts is entered.
TEST_F(ActiveTargetsTest, PathsWithoutATargetNameOrAnIdentifierAreLeftOut) {
    display_.Paths.push_back({.Target = std::nullopt, .GdiName = R"(\\.\DISPLAY1)"});
    AddPath(R"(\\?\{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7})", R"(\\.\DISPLAY2)");
    AddPath("DISPLAY#ABC#{g}", R"(\\.\DISPLAY3)");
    AddPath("DISPLAY#ABC#1#{g}", R"(\\.\DISPLAY4)");

    const auto targets = Targets();

    ASSERT_EQ(targets.size(), 1U);
    EXPECT_EQ(targets.begin()->second.GdiName, R"(\\.\DISPLAY4)");
}

// Queries counts calls to the configuration. Each failure mode still queries once, giving 2, and
// each yields an empty map instead of an error.
TEST_F(ActiveTargetsTest, FailingOrMissingDisplayConfigurationGivesAnEmptyMap) {
    AddPath("DISPLAY#ABC#1#{g}", R"(\\.\DISPLAY1)");
    display_.QueryFails = true;
    EXPECT_TRUE(Targets().empty());

    display_.QueryFails = false;
    display_.Unavailable = true;
    EXPECT_TRUE(Targets().empty());
    EXPECT_EQ(display_.Queries, 2);
}

// A configuration with no paths at all is not a failure, just an empty result.
TEST_F(ActiveTargetsTest, NoActivePathGivesAnEmptyMap) {
    EXPECT_TRUE(Targets().empty());
}

}  // namespace
}  // namespace fjelmira
