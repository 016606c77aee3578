/*
 * Checks Program::ParseArgs against a table of cases, each listing the arguments, the Options they
 * should produce and the error lines the console should get. The fixture makes a temporary folder
 * holding two files. Expand swaps the "$FILE", "$OTHER" and "$DIR" markers in arguments, expected
 * values and error texts for those real paths before parsing. Describe turns both Options into one
 * string each, so a single EXPECT_EQ compares every field. The test also requires that nothing
 * reaches standard output.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/Program.h"
#include "support/FakeConsole.h"
#include "support/TempFolder.h"

namespace fjelmira {
namespace {

using testing::FakeConsole;
using testing::TempFolder;

// Every field on one line, so a failing case shows all differences at once.
std::string Describe(const Options& o) {
    // A present value is quoted and an absent one reads none, so an empty string shows as "" and
    // never looks like a missing value.
    const auto text = [](const std::optional<std::string>& value) {
        return value ? "\"" + *value + "\"" : std::string("none");
    };
    // Flags print as 1 or 0, so a wrong flag stands out in the one-line diff.
    const auto flag = [](bool value) { return value ? "1" : "0"; };
    return "Html=" + text(o.Html) + " OutDir=" + text(o.OutDir) + " Path=" + text(o.Path) +
           " Help=" + flag(o.Help) + " Json=" + flag(o.Json) + " Raw=" + flag(o.Raw) +
           " All=" + flag(o.All) + " NoLogo=" + flag(o.NoLogo) + " Open=" + flag(o.Open) +
           " Pause=" + flag(o.Pause) + " Report=" + flag(o.Report) + " NoOpen=" + flag(o.NoOpen) +
           " NoPause=" + flag(o.NoPause);
}

// Errors left out means no error line is expected. Expected left out means every field keeps its
// default, as in NoArguments.
struct ParseCase {
    const char* Name;
    std::vector<std::string> Args;
    Options Expected;
    std::vector<std::string> Errors;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.Name;
}

// In Args and in expected texts, "$FILE" and "$OTHER" stand for two existing files and "$DIR"
// for an existing folder.
const ParseCase kParseCases[] = {
    {.Name = "NoArguments", .Args = {}, .Expected = {}},
    {.Name = "ValueOptionsKeepTheirValueAsTyped",
     .Args = {"--html", "Rapport.HTML", "--out-dir", "Rå mappe", "--path", "Skjerm.BIN"},
     .Expected = {.Html = "Rapport.HTML", .OutDir = "Rå mappe", .Path = "Skjerm.BIN"}},
    {.Name = "OptionsMatchInAnyLetterCase",
     .Args = {"--HTML", "a.html", "--Json", "--RAW", "--All", "--NO-LOGO", "--Open", "--PAUSE",
              "--No-Open", "--no-PAUSE"},
     .Expected = {.Html = "a.html",
                  .Json = true,
                  .Raw = true,
                  .All = true,
                  .NoLogo = true,
                  .Open = true,
                  .Pause = true,
                  .NoOpen = true,
                  .NoPause = true}},
    {.Name = "HelpHasThreeSpellings", .Args = {"-H"}, .Expected = {.Help = true}},
    {.Name = "HelpLongForm", .Args = {"--Help"}, .Expected = {.Help = true}},
    {.Name = "HelpSlashQuestionMark", .Args = {"/?"}, .Expected = {.Help = true}},
    {.Name = "ReportAlsoOpens", .Args = {"--report"}, .Expected = {.Open = true, .Report = true}},
    {.Name = "ValueIsTakenEvenWhenItIsAnOption",
     .Args = {"--html", "--json"},
     .Expected = {.Html = "--json"}},
    {.Name = "ValueOptionLastLeavesNone", .Args = {"--json", "--html"}, .Expected = {.Json = true}},
    {.Name = "ValueOptionLastClearsEarlierValue",
     .Args = {"--out-dir", "a", "--out-dir"},
     .Expected = {}},
    {.Name = "LaterValueReplacesEarlier",
     .Args = {"--path", "a.bin", "--path", "b.bin"},
     .Expected = {.Path = "b.bin"}},
    {.Name = "FlagTwiceStaysSet", .Args = {"--raw", "--RAW"}, .Expected = {.Raw = true}},
    {.Name = "NoPrefixMatching",
     .Args = {"--htm"},
     .Expected = {.Help = true},
     .Errors = {"Ukjent valg: --htm"}},
    {.Name = "NoLongerMatch",
     .Args = {"--jsonx"},
     .Expected = {.Help = true},
     .Errors = {"Ukjent valg: --jsonx"}},
    {.Name = "TwoUnknownGiveTwoLines",
     .Args = {"--Frobnicate", "-x", "--all"},
     .Expected = {.Help = true, .All = true},
     .Errors = {"Ukjent valg: --Frobnicate", "Ukjent valg: -x"}},
    {.Name = "EmptyArgumentIsUnknown",
     .Args = {""},
     .Expected = {.Help = true},
     .Errors = {"Ukjent valg: "}},
    {.Name = "BareExistingFileIsThePath", .Args = {"$FILE"}, .Expected = {.Path = "$FILE"}},
    {.Name = "SecondBareFileIsUnknown",
     .Args = {"$FILE", "$OTHER"},
     .Expected = {.Path = "$FILE", .Help = true},
     .Errors = {"Ukjent valg: $OTHER"}},
    {.Name = "BareFileAfterPathIsUnknown",
     .Args = {"--path", "x.bin", "$FILE"},
     .Expected = {.Path = "x.bin", .Help = true},
     .Errors = {"Ukjent valg: $FILE"}},
    {.Name = "BareFolderIsUnknown",
     .Args = {"$DIR"},
     .Expected = {.Help = true},
     .Errors = {"Ukjent valg: $DIR"}},
    {.Name = "BareMissingFileIsUnknown",
     .Args = {"$DIR/mangler.bin"},
     .Expected = {.Help = true},
     .Errors = {"Ukjent valg: $DIR/mangler.bin"}},
};

class ParseArgsTest : public ::testing::TestWithParam<ParseCase> {
  protected:
    // Both files must exist on disk because a bare argument becomes the path only when it names an
    // existing file (BareExistingFileIsThePath against BareMissingFileIsUnknown). Their 128 zero
    // bytes play no part in parsing.
    ParseArgsTest() {
        const std::vector<std::uint8_t> bytes(128, 0);
        file_ = folder_.File("skjerm.bin", bytes);
        other_ = folder_.File("annen.bin", bytes);
    }

    // Each marker is replaced everywhere it occurs, one marker after another. For example,
    // "$DIR/mangler.bin" becomes the folder path followed by "/mangler.bin".
    std::string Expand(std::string text) const {
        for (const auto& [marker, value] : {std::pair<std::string, std::string>{"$FILE", file_},
                                            {"$OTHER", other_},
                                            {"$DIR", folder_.Path()}}) {
            // After each replacement the search starts again from the front, so repeated markers
            // in one text are all caught.
            for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker)) {
                text.replace(at, marker.size(), value);
            }
        }
        return text;
    }
    // An absent optional stays absent, so None fields in Expected still compare as none.
    std::optional<std::string> Expand(const std::optional<std::string>& text) const {
        return text ? std::optional(Expand(*text)) : std::nullopt;
    }

    // This is declared before file_ and other_ and is built before the constructor body runs, so
    // File can already be called there.
    TempFolder folder_;
    std::string file_;
    std::string other_;
};

TEST_P(ParseArgsTest, SetsTheOptionsAndNamesEachUnknownArgument) {
    std::vector<std::string> args;
    for (const auto& arg : GetParam().Args) {
        args.push_back(Expand(arg));
    }
    // The expected value options go through the same expansion as the arguments, so a "$FILE"
    // taken as a path compares equal.
    Options expected = GetParam().Expected;
    expected.Html = Expand(expected.Html);
    expected.OutDir = Expand(expected.OutDir);
    expected.Path = Expand(expected.Path);
    std::vector<std::string> errors;
    for (const auto& line : GetParam().Errors) {
        errors.push_back(Expand(line));
    }

    FakeConsole console;
    // ParseArgs gets the console so it can write one error line per unknown argument. Those lines
    // are compared as a list in the exact order they were written.
    const Options options = Program::ParseArgs(args, console);

    EXPECT_EQ(Describe(options), Describe(expected));
    EXPECT_EQ(console.ErrorLines, errors);
    // Parsing writes only to the error stream, even when it sets Help.
    EXPECT_EQ(console.Out(), "");
}

// The case's Name becomes the test's instance name, so each Name must be a valid identifier, as
// all the table's names are.
INSTANTIATE_TEST_SUITE_P(Table, ParseArgsTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace fjelmira
