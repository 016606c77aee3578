/*
 * Tests the run steps on their own. ApplyDefaults is checked against a table of argument,
 * redirection and flag cases. DecodeDevices is checked against three devices whose middle one is
 * too short to decode. DecodeDevices returns results only for decoded devices, names failures on
 * standard error and, when given a folder, writes each decoded device's raw bytes there. A
 * FakeConsole records output and a TempFolder holds the files.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "decoding/EdidDecodeError.h"
#include "decoding/EdidParser.h"
#include "frontend/RunSteps.h"
#include "platform/Files.h"
#include "support/EdidBuilder.h"
#include "support/FakeConsole.h"
#include "support/TempFolder.h"

namespace fjelmira {
namespace {

using testing::EdidBuilder;
using testing::FakeConsole;
using testing::TempFolder;

// Fields left out of a row take false or an empty Options, so each row states only what it
// changes.
struct DefaultsCase {
    const char* Name;
    bool NoArguments;
    bool Redirected;
    Options Given;
    bool Report;
    bool Open;
    bool Pause;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const DefaultsCase& c, std::ostream* os) {
    *os << c.Name;
}

class ApplyDefaultsTest : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(ApplyDefaultsTest, CompletesReportOpenAndPause) {
    const DefaultsCase& c = GetParam();
    Options options = c.Given;
    run::ApplyDefaults(options, c.NoArguments, c.Redirected);
    EXPECT_EQ(options.Report, c.Report);
    EXPECT_EQ(options.Open, c.Open);
    EXPECT_EQ(options.Pause, c.Pause);
}

// In this table the only row that turns report, opening and pause on is a run with no arguments on
// an unredirected console. NoOpen and NoPause clear their own flag whatever else is given, leaving
// Report and the other flag as they were.
INSTANTIATE_TEST_SUITE_P(
    Table, ApplyDefaultsTest,
    ::testing::Values(
        DefaultsCase{.Name = "NoArgumentsOnConsole",
                     .NoArguments = true,
                     .Redirected = false,
                     .Report = true,
                     .Open = true,
                     .Pause = true},
        DefaultsCase{.Name = "NoArgumentsRedirected", .NoArguments = true, .Redirected = true},
        DefaultsCase{.Name = "ArgumentsOnConsole",
                     .NoArguments = false,
                     .Redirected = false,
                     .Given = {.Raw = true}},
        DefaultsCase{.Name = "NoOpenWinsOverReport",
                     .Given = {.Open = true, .Report = true, .NoOpen = true},
                     .Report = true},
        DefaultsCase{.Name = "NoPauseWinsOverPause", .Given = {.Pause = true, .NoPause = true}},
        DefaultsCase{.Name = "OverridesKeepOtherFlags",
                     .Given = {.Open = true, .Pause = true, .NoPause = true},
                     .Open = true}),
    [](const auto& param) { return std::string(param.param.Name); });

// Builds a device record with only its instance id and EDID bytes set.
MonitorDevice Device(const char* instanceId, std::vector<std::uint8_t> edid) {
    MonitorDevice device;
    device.InstanceId = instanceId;
    device.Edid = std::move(edid);
    return device;
}

// Returns the decoder's message for bytes it rejects, so expectations follow its wording. A
// successful parse yields a text that no error line matches.
std::string DecodeFailure(const std::vector<std::uint8_t>& bytes) {
    try {
        EdidParser::Parse(bytes);
    } catch (const EdidDecodeError& error) {
        return error.what();
    }
    return "no failure";
}

class DecodeDevicesTest : public ::testing::Test {
  protected:
    const std::vector<std::uint8_t> first_ = EdidBuilder().Manufacturer("AAA").Build();
    const std::vector<std::uint8_t> tooShort_ = std::vector<std::uint8_t>(100, 0);
    // Extension bytes and trailing bytes are saved as read.
    const std::vector<std::uint8_t> third_ = [] {
        auto bytes = EdidBuilder().Manufacturer("CCC").Build();
        bytes.push_back(0x42);
        return bytes;
    }();
    const std::vector<MonitorDevice> devices_ = {
        Device(R"(DISPLAY\AAA1111\1&a)", first_),
        Device(R"(DISPLAY\BBB2222\2&b)", tooShort_),
        Device(R"(DISPLAY\CCC3333\3&c)", third_),
    };
    FakeConsole console_;
    TempFolder folder_;
};

TEST_F(DecodeDevicesTest, MonitorThatFailsIsNamedAndLeftOut) {
    // No folder is given, so nothing is written, and only the results and error lines are checked.
    const std::vector<MonitorResult> results = run::DecodeDevices(devices_, std::nullopt, console_);

    // The failing device is dropped from the results, and the rest keep their input order and
    // their bytes as read.
    ASSERT_EQ(results.size(), 2U);
    ASSERT_TRUE(results[0].Device && results[1].Device);
    EXPECT_EQ(results[0].Device->InstanceId, R"(DISPLAY\AAA1111\1&a)");
    EXPECT_EQ(results[0].Info.Raw, first_);
    EXPECT_EQ(results[1].Device->InstanceId, R"(DISPLAY\CCC3333\3&c)");
    EXPECT_EQ(results[1].Info.Raw, third_);
    EXPECT_EQ(console_.ErrorLines,
              std::vector<std::string>{"Kunne ikke tolke EDID for DISPLAY\\BBB2222\\2&b: " +
                                       DecodeFailure(tooShort_)});
    EXPECT_EQ(console_.Out(), "");
}

TEST_F(DecodeDevicesTest, RawFilesOnlyForDecodedMonitors) {
    // Names come from instance ids as in the discovery run. Only decoded devices get a file, and
    // third_ keeps its extra byte.
    const std::string outDir = folder_ / "ut/rå edid";  // missing parents are created
    run::DecodeDevices(devices_, outDir, console_);

    EXPECT_EQ(platform::ReadWholeFile(platform::JoinPath(outDir, "DISPLAY_AAA1111_1_a.bin")),
              first_);
    EXPECT_EQ(platform::ReadWholeFile(platform::JoinPath(outDir, "DISPLAY_CCC3333_3_c.bin")),
              third_);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(testing::ToFsPath(outDir))) {
        ++files;
    }
    EXPECT_EQ(files, 2U);
}

TEST_F(DecodeDevicesTest, ExistingRawFileIsReplaced) {
    const std::string outDir = folder_.Path();
    // A larger old file under the same name must end up holding exactly the new bytes, with none
    // of its own left.
    const std::vector<std::uint8_t> old(300, 0xEE);
    folder_.File("DISPLAY_AAA1111_1_a.bin", old);
    run::DecodeDevices(devices_, outDir, console_);
    EXPECT_EQ(platform::ReadWholeFile(folder_ / "DISPLAY_AAA1111_1_a.bin"), first_);
}

TEST_F(DecodeDevicesTest, FolderThatCannotBeMadeEndsTheStep) {
    const std::vector<std::uint8_t> nothing;
    const std::string plainFile = folder_.File("vanlig-fil", nothing);
    // A folder that cannot be created ends the whole step with an exception rather than skipping
    // the raw files.
    EXPECT_THROW(run::DecodeDevices(devices_, platform::JoinPath(plainFile, "ut"), console_),
                 std::exception);
}

}  // namespace
}  // namespace fjelmira
