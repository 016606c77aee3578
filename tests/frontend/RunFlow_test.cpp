// Whole runs through Program::Main against a recording console and host: exit codes, and which
// line goes to which stream in which colour.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "decoding/EdidParser.h"
#include "frontend/Program.h"
#include "platform/Files.h"
#include "support/EdidBuilder.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace fjelmira {
namespace {

using testing::EdidBuilder;
using testing::FakeHost;
using testing::TempFolder;

// The pause prompt as the recording console shows it, with its colour marker.
const std::string kPrompt = "\n{DarkGray} Trykk en tast for å lukke ...\n";

// Banner texts are taken from PrintBanner itself, so these tests check where the banner appears,
// not its wording.
std::string Banner() {
    testing::FakeConsole console;
    Program::PrintBanner(console);
    return console.Out();
}

std::string PlainBanner() {
    testing::FakeConsole console;
    Program::PrintBanner(console);
    return console.PlainOut();
}

// The count line, then the prompt, as a redirected run would carry them.
std::string PlainCountAndPrompt(int count) {
    return "\n " + std::to_string(count) + " skjerm(er) lest.\n\n Trykk en tast for å lukke ...\n";
}

class RunFlowTest : public ::testing::Test {
  protected:
    // The exe and temp folders both point at the test folder, so a default report and the write
    // probe land there. The EDID file holds the 128-byte block in edid_, which is ready because
    // member initializers run before this body.
    RunFlowTest() {
        host_.ExeFolder = folder_.Path();
        host_.Temp = folder_.Path();
        edidFile_ = folder_.File("skjerm.bin", edid_);
    }

    int Run(std::vector<std::string> args) { return Program::Main(args, host_); }
    const testing::FakeConsole& Console() const { return host_.Console; }

    TempFolder folder_;
    FakeHost host_;
    const std::vector<std::uint8_t> edid_ = EdidBuilder().Manufacturer("TVK").Build();
    std::string edidFile_;
};

// Help ends the run before --pause or --report take effect: one line write, no key read, and the
// console switched to UTF-8 once.
TEST_F(RunFlowTest, HelpIsOneLineWriteAndEndsTheRun) {
    host_.Console.Redirected = false;
    EXPECT_EQ(Run({"--pause", "--report", "-h"}), 0);
    EXPECT_EQ(Console().Out(), Program::HelpText() + "\n");
    EXPECT_EQ(Console().LineWrites, 1);
    EXPECT_EQ(Console().KeysRead, 0);
    EXPECT_TRUE(Console().ErrorLines.empty());
    EXPECT_EQ(Console().Utf8Switches, 1);
}

TEST_F(RunFlowTest, UnknownArgumentsAreNamedThenOneHelp) {
    // Each unknown argument is named on standard error in the order given, the known --json is not
    // named, and the help follows once with exit code 0.
    EXPECT_EQ(Run({"--frobnicate", "--json", "-X"}), 0);
    EXPECT_EQ(Console().Transcript(),
              "[stderr] Ukjent valg: --frobnicate\n"
              "[stderr] Ukjent valg: -X\n" +
                  Program::HelpText() + "\n");
}

TEST_F(RunFlowTest, FileRoadPrintsBannerBlockAndCount) {
    EXPECT_EQ(Run({edidFile_}), 0);
    const std::string& out = Console().Out();
    // A plain path argument takes the file road: first the banner, then the 72-sign rule that
    // opens the monitor block.
    ASSERT_TRUE(out.starts_with(Banner() + "\n{DarkCyan}" + std::string(72, '=') + "\n")) << out;
    // An empty line, then the count in dark gray.
    EXPECT_TRUE(out.ends_with("\n\n{DarkGray} 1 skjerm(er) lest.\n")) << out;
    EXPECT_EQ(out.find(" Enhet "), std::string::npos) << "a file has no device lines";
    EXPECT_TRUE(Console().ErrorLines.empty());
    EXPECT_EQ(Console().CurrentColor(), platform::ConsoleColor::Default);
}

TEST_F(RunFlowTest, NoLogoLeavesTheBannerOut) {
    // Options match regardless of case.
    EXPECT_EQ(Run({"--NO-LOGO", "--path", edidFile_}), 0);
    EXPECT_TRUE(Console().Out().starts_with("\n{DarkCyan}" + std::string(72, '=') + "\n"));
}

TEST_F(RunFlowTest, RawFolderIsNeitherMadeNorNamedOnTheFileRoad) {
    const std::string outDir = folder_ / "ut";
    EXPECT_EQ(Run({"--no-logo", "--out-dir", outDir, edidFile_}), 0);
    // On the file road --out-dir is ignored: the folder is not created, and the closing lines do
    // not name it.
    EXPECT_FALSE(std::filesystem::exists(testing::ToFsPath(outDir)));
    EXPECT_EQ(Console().PlainOut().find("Rå EDID lagret i"), std::string::npos);
}

TEST_F(RunFlowTest, MissingFileEndsWithTwoAndNoPause) {
    const std::string missing = folder_ / "mangler.bin";
    // A missing file ends with 2 right after the banner, and --pause is not honoured here, unlike
    // the decode failure below, which ends with 1.
    EXPECT_EQ(Run({"--pause", "--path", missing}), 2);
    EXPECT_EQ(Console().ErrorLines, std::vector<std::string>{"Finner ikke filen: " + missing});
    EXPECT_EQ(Console().Out(), Banner());
    EXPECT_EQ(Console().KeysRead, 0);
}

TEST_F(RunFlowTest, FolderGivenAsFileIsMissingToo) {
    // A folder path counts as a missing file, and JSON mode prints no banner, so nothing reaches
    // standard output.
    EXPECT_EQ(Run({"--json", "--path", folder_.Path()}), 2);
    EXPECT_EQ(Console().Out(), "") << "no banner in JSON mode";
}

TEST_F(RunFlowTest, FileTooShortFailsWithOneAndPausesWhenAsked) {
    const std::vector<std::uint8_t> shortBytes(100, 0);
    const std::string shortFile = folder_.File("kort.bin", shortBytes);
    std::string decoderMessage;
    // The decoder's own message is fetched, so the test does not depend on its wording.
    try {
        EdidParser::Parse(shortBytes);
    } catch (const std::exception& error) {
        decoderMessage = error.what();
    }

    EXPECT_EQ(Run({"--no-logo", "--pause", shortFile}), 1);
    EXPECT_EQ(Console().Transcript(), "[stderr] Feil: " + decoderMessage + "\n" +
                                          "\n Trykk en tast for å lukke ...\n[key]\n");
    EXPECT_EQ(Console().Out(), kPrompt);
}

TEST_F(RunFlowTest, FileOfExactly128BytesIsOneResult) {
    ASSERT_EQ(edid_.size(), 128U);
    EXPECT_EQ(Run({"--no-logo", "--pause", edidFile_}), 0);
    EXPECT_TRUE(Console().PlainOut().ends_with(PlainCountAndPrompt(1))) << Console().PlainOut();
    EXPECT_EQ(Console().KeysRead, 1);
}

TEST_F(RunFlowTest, NoMonitorEndsWithThree) {
    // No arguments on a console: report, opening and pause are switched on, so the message is
    // followed by the prompt; the write probe leaves nothing behind.
    host_.Console.Redirected = false;
    // Exit code 3 marks the no-monitor case. Standard output holds only the banner and the prompt,
    // with no count line.
    EXPECT_EQ(Run({}), 3);
    EXPECT_EQ(Console().ErrorLines,
              std::vector<std::string>{
                  "Fant ingen EDID-data. Prøv --all, eller sjekk at en skjerm er tilkoblet."});
    EXPECT_EQ(Console().PlainOut(), PlainBanner() + "\n Trykk en tast for å lukke ...\n");
    EXPECT_EQ(Console().KeysRead, 1);
    EXPECT_FALSE(platform::FileExists(folder_ / ".skrivetest"));
    EXPECT_TRUE(host_.Opened.empty());
}

TEST_F(RunFlowTest, NoArgumentsRedirectedNeitherPausesNorOpens) {
    // A redirected run with no arguments gets none of the defaults, so there is no pause and
    // standard output ends after the banner.
    host_.Console.Redirected = true;
    EXPECT_EQ(Run({}), 3);
    EXPECT_EQ(Console().Out(), Banner());
    EXPECT_EQ(Console().KeysRead, 0);
}

TEST_F(RunFlowTest, NoPauseWinsWhereverItStands) {
    // --no-pause overrides --pause whichever comes first. --all cannot help when there is no
    // monitor, so the exit code is still 3.
    EXPECT_EQ(Run({"--no-pause", "--all", "--pause", "--no-logo"}), 3);
    EXPECT_EQ(Console().Out(), "");
    EXPECT_EQ(Console().KeysRead, 0);
}

TEST_F(RunFlowTest, OpenWithoutReportFileOpensNothing) {
    // --open only opens a report file, so without --html or --report nothing is opened or named.
    EXPECT_EQ(Run({"--no-logo", "--open", edidFile_}), 0);
    EXPECT_TRUE(host_.Opened.empty());
    EXPECT_EQ(Console().PlainOut().find("HTML-rapport"), std::string::npos);
}

TEST_F(RunFlowTest, ReportThatCannotBeWrittenFailsAfterTheConsoleReport) {
    const std::vector<std::uint8_t> nothing;
    const std::string plainFile = folder_.File("vanlig-fil", nothing);
    // No one can create a folder whose path runs through a regular file, so writing the report
    // fails.
    const std::string html = platform::JoinPath(plainFile, "rapport.html");

    // The console report, count and pause still come first. The failure is one Feil line, the exit
    // code is 1, and the report is not opened.
    EXPECT_EQ(Run({"--no-logo", "--html", html, "--open", "--pause", edidFile_}), 1);
    ASSERT_EQ(Console().ErrorLines.size(), 1U);
    EXPECT_TRUE(Console().ErrorLines[0].starts_with("Feil: ")) << Console().ErrorLines[0];
    EXPECT_TRUE(Console().PlainOut().ends_with(PlainCountAndPrompt(1))) << Console().PlainOut();
    EXPECT_TRUE(host_.Opened.empty());
}

TEST_F(RunFlowTest, ReportIsWrittenNamedAndOpened) {
    // The missing rapporter folder is created, and the report is named and opened by its full
    // path.
    const std::string html = folder_ / "rapporter/skjerm.html";
    EXPECT_EQ(Run({"--no-logo", "--html", html, "--open", edidFile_}), 0);
    const std::string full = platform::FullPath(html);
    EXPECT_TRUE(platform::FileExists(html));
    EXPECT_TRUE(
        Console().Out().ends_with("{DarkGray} 1 skjerm(er) lest.\n"
                                  " HTML-rapport skrevet: " +
                                  full + "\n"))
        << Console().Out();
    EXPECT_EQ(host_.Opened, std::vector<std::string>{full});
}

TEST_F(RunFlowTest, ReportWithNoOpenGoesToTheDefaultPathUnopened) {
    // --report without --html uses the dated default name in the exe folder, which is writable
    // here, and --no-open leaves it unopened.
    EXPECT_EQ(Run({"--no-logo", "--report", "--no-open", edidFile_}), 0);
    const std::string expected = folder_ / "EDID-rapport-2024-03-05-0907.html";
    EXPECT_TRUE(platform::FileExists(expected));
    EXPECT_TRUE(
        Console().Out().ends_with(" HTML-rapport skrevet: " + platform::FullPath(expected) + "\n"));
    EXPECT_TRUE(host_.Opened.empty());
}

TEST_F(RunFlowTest, ShellThatCannotOpenFailsWithOne) {
    // The fake shell's refusal is reported as Feil: followed by its message, with exit code 1,
    // after one recorded attempt to open.
    host_.OpenFailure = "Ingen tilknytning";
    EXPECT_EQ(Run({"--no-logo", "--report", edidFile_}), 1);
    EXPECT_EQ(Console().ErrorLines, std::vector<std::string>{"Feil: Ingen tilknytning"});
    EXPECT_EQ(host_.Opened.size(), 1U);
}

TEST_F(RunFlowTest, JsonDocumentAloneThenThePrompt) {
    // A file run has no device, so the expected result carries nullopt. The output must equal
    // BuildJson of that one result, followed by the prompt.
    const std::vector<MonitorResult> results = {
        {.Device = std::nullopt, .Info = EdidParser::Parse(edid_)}};
    EXPECT_EQ(Run({"--json", "--pause", edidFile_}), 0);
    EXPECT_EQ(Console().Out(), Program::BuildJson(results) + kPrompt);
}

TEST_F(RunFlowTest, JsonModeWritesTheReportSilently) {
    const std::string html = folder_ / "skjerm.html";
    // In JSON mode standard output holds only the document, so the report is written and opened
    // without the line that names it.
    EXPECT_EQ(Run({"--json", "--html", html, "--open", edidFile_}), 0);
    EXPECT_EQ(Console().Out().find("HTML-rapport"), std::string::npos);
    EXPECT_EQ(host_.Opened, std::vector<std::string>{platform::FullPath(html)});
}

// Standard output that cannot take the text (a full disk, a file-size limit) ends the run as
// any other failure does: "Feil: " and the system's words on standard error, exit code 1, and
// nothing after it: no report file, no opening. It is reported once, however many writes
// were still to come.
struct OutputFailureCase {
    std::string_view Name;
    std::vector<std::string> Args;  // "{edid}" and "{html}" stand for the test's paths
    // Standard output is full where this text would start; none for room enough.
    std::optional<std::string_view> FullAt;
    // Makes the console's flush fail instead of a write, as with output held back in a buffer.
    bool FlushFails = false;
    bool ReportWritten = false;
    // Keys the pause should read. Only the failure held back until the final flush still reaches
    // the pause.
    int KeysRead = 0;
};

TEST_F(RunFlowTest, OutputThatCannotBeWrittenFailsTheRunOnce) {
    const std::string html = folder_ / "skjerm.html";
    const OutputFailureCase cases[] = {
        {.Name = "help text", .Args = {"--help"}, .FullAt = "Fjelmira"},
        {.Name = "help text held back", .Args = {"--help"}, .FlushFails = true},
        {.Name = "banner", .Args = {"{edid}"}, .FullAt = "T O R V E L U N D"},
        {.Name = "console report",
         .Args = {"--no-logo", "--html", "{html}", "--open", "{edid}"},
         .FullAt = " 1 skjerm(er) lest."},
        {.Name = "json document",
         .Args = {"--json", "--html", "{html}", "--open", "{edid}"},
         .FullAt = "\"edid\""},
        {.Name = "json document held back",
         .Args = {"--json", "--html", "{html}", "--open", "{edid}"},
         .FlushFails = true},
        {.Name = "console report held back, then the pause",
         .Args = {"--no-logo", "--pause", "{edid}"},
         .FlushFails = true,
         .KeysRead = 1},
        // The report file is written by then; the line that names it comes before the opening.
        {.Name = "report line",
         .Args = {"--no-logo", "--html", "{html}", "--open", "{edid}"},
         .FullAt = " HTML-rapport skrevet: ",
         .ReportWritten = true},
    };
    for (const OutputFailureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> args;
        for (const std::string& arg : c.Args) {
            args.push_back(arg == "{edid}" ? edidFile_ : arg == "{html}" ? html : arg);
        }
        // The offset of FullAt is measured on a run with unlimited room. In the help case FullAt
        // is the first word, so room is 0 and the very first write fails.
        std::optional<std::size_t> room;
        if (c.FullAt) {
            FakeHost measured;
            // The measuring run must succeed itself, or the offset would mean nothing.
            ASSERT_EQ(Program::Main(args, measured), 0);
            room = measured.Console.PlainOut().find(*c.FullAt);
            ASSERT_NE(*room, std::string::npos);
        }
        // The measuring run may have written the report, so it is removed before the run under
        // test.
        std::filesystem::remove(testing::ToFsPath(html));
        FakeHost host;
        // Room counts plain-text bytes, since it was measured with PlainOut.
        host.Console.OutputRoom = room;
        host.Console.FlushFails = c.FlushFails;

        // Every case ends with exactly one Feil line holding the fake console's failure text, and
        // nothing is opened, however many writes were still due.
        EXPECT_EQ(Program::Main(args, host), 1);
        EXPECT_EQ(host.Console.ErrorLines,
                  std::vector<std::string>{"Feil: " + host.Console.OutputFailure});
        EXPECT_EQ(platform::FileExists(html), c.ReportWritten);
        EXPECT_TRUE(host.Opened.empty());
        EXPECT_EQ(host.Console.KeysRead, c.KeysRead);
    }
}

TEST_F(RunFlowTest, EverythingWrittenIsFlushedBeforeTheRunEnds) {
    EXPECT_EQ(Run({"--no-logo", edidFile_}), 0);
    // At least one flush shows that buffered output is pushed out before Main returns.
    EXPECT_GE(Console().Flushes, 1);
    EXPECT_TRUE(Console().ErrorLines.empty());
}

// An EDID is at most 256 blocks of 128 bytes; a file far larger is something else and is
// refused before it is decoded, whatever it starts with. Up to the bound a file reads as
// always, trailing bytes and all.
TEST_F(RunFlowTest, FileLargerThanOneMebibyteIsRefusedUnread) {
    // One mebibyte is 1,048,576 bytes. The EDID is padded up to exactly that size, and then one
    // more byte makes the second file too large.
    constexpr std::size_t kMebibyte = std::size_t{1} << 20;
    std::vector<std::uint8_t> exactly = edid_;
    exactly.resize(kMebibyte, 0x5A);
    const std::string fits = folder_.File("akkurat.bin", exactly);
    exactly.push_back(0x5A);
    const std::string tooLarge = folder_.File("for-stor.bin", exactly);

    // JSON mode reports rawLength, showing the file at the bound is read whole, padding included.
    EXPECT_EQ(Run({"--json", fits}), 0);
    EXPECT_NE(Console().Out().find("\"rawLength\": " + std::to_string(kMebibyte)),
              std::string::npos)
        << "the trailing bytes are read as they always were";
    ASSERT_TRUE(Console().ErrorLines.empty());

    FakeHost host;
    const std::vector<std::string> args = {"--no-logo", "--pause", tooLarge};
    // The refusal is the only error line, and --pause still shows the prompt.
    EXPECT_EQ(Program::Main(args, host), 1);
    EXPECT_EQ(host.Console.ErrorLines,
              std::vector<std::string>{"Feil: Kan ikke lese filen " + tooLarge +
                                       ": større enn 1 MiB, for stor til å være en EDID"});
    EXPECT_EQ(host.Console.PlainOut(), "\n Trykk en tast for å lukke ...\n");
}

}  // namespace
}  // namespace fjelmira
