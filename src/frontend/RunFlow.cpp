// One run from the command line to the exit code.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "decoding/EdidParser.h"
#include "discovery/MonitorEnumerator.h"
#include "frontend/Program.h"
#include "frontend/RunSteps.h"
#include "htmlreport/HtmlReport.h"
#include "platform/FailureTexts.h"
#include "platform/Files.h"

namespace fjelmira {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitFileMissing = 2;
constexpr int kExitNoMonitor = 3;

// 256 blocks of 128 bytes are 32 KiB, the most an EDID can hold; far past that a file is
// something else, such as a disk image or a file of /proc that never ends.
constexpr std::size_t kLargestEdidFile = std::size_t{1} << 20;

using platform::ConsoleColor;

std::vector<std::uint8_t> ReadEdidFile(const std::string& path) {
    std::vector<std::uint8_t> bytes = platform::ReadFileUpTo(path, kLargestEdidFile + 1);
    if (bytes.size() > kLargestEdidFile) {
        throw std::runtime_error(std::string(platform::failure_text::kRead) + " " + path +
                                 ": større enn 1 MiB, for stor til å være en EDID");
    }
    return bytes;
}

void PrintConsoleReport(const std::vector<MonitorResult>& results, const Options& options,
                        bool rawFilesSaved, platform::Console& console) {
    for (const MonitorResult& result : results) {
        Program::PrintMonitor(console, result.Device ? &*result.Device : nullptr, result.Info,
                              options.Raw);
    }
    console.WriteLine("");
    Program::WriteLineColored(console, " " + std::to_string(results.size()) + " skjerm(er) lest.",
                              ConsoleColor::DarkGray);
    if (rawFilesSaved) {
        Program::WriteLineColored(console,
                                  " Rå EDID lagret i: " + platform::FullPath(*options.OutDir),
                                  ConsoleColor::DarkGray);
    }
}

void WriteHtmlReport(const std::vector<MonitorResult>& results, const Options& options,
                     platform::Host& host) {
    HtmlReport::Write(results, *options.Html, true, host);
    const std::string full = platform::FullPath(*options.Html);
    if (!options.Json) {
        Program::WriteLineColored(host.Terminal(), " HTML-rapport skrevet: " + full,
                                  ConsoleColor::DarkGray);
    }
    if (options.Open) {
        host.OpenWithShell(full);
    }
}

// Everything from reading the input to opening the report; a failure in here ends the run
// with "Feil: ". Returns an exit code when the run ends early, none when it went through.
std::optional<int> RunGuardedPart(const Options& options, platform::Host& host) {
    platform::Console& console = host.Terminal();
    std::vector<MonitorResult> results;
    if (options.Path) {
        if (!platform::FileExists(*options.Path)) {
            console.WriteErrorLine("Finner ikke filen: " + *options.Path);
            return kExitFileMissing;
        }
        results.push_back(MonitorResult{.Device = std::nullopt,
                                        .Info = EdidParser::Parse(ReadEdidFile(*options.Path))});
    } else {
        const std::vector<MonitorDevice> devices =
            MonitorEnumerator::Enumerate(options.All, host.SystemRegistry(), host.DisplayPaths());
        if (devices.empty()) {
            console.WriteErrorLine(
                "Fant ingen EDID-data. Prøv --all, eller sjekk at en skjerm er tilkoblet.");
            if (options.Pause) {
                Program::WaitForKey(console);
            }
            return kExitNoMonitor;
        }
        results = run::DecodeDevices(devices, options.OutDir, console);
    }

    if (options.Json) {
        console.Write(Program::BuildJson(results));
    } else {
        // A file is decoded without saving anything, so the folder line would claim files that
        // were never written.
        const bool rawFilesSaved = options.OutDir && !options.Path;
        PrintConsoleReport(results, options, rawFilesSaved, console);
    }
    // A report that did not reach its reader ends the run here, before the HTML file.
    console.Flush();
    if (options.Html) {
        WriteHtmlReport(results, options, host);
    }
    return std::nullopt;
}

// The run from the parsed arguments to the exit code, less the last flush.
int RunOnce(std::span<const std::string> args, platform::Host& host) {
    platform::Console& console = host.Terminal();
    Options options = Program::ParseArgs(args, console);
    if (options.Help) {
        console.WriteLine(Program::HelpText());
        return kExitOk;
    }
    run::ApplyDefaults(options, args.empty(), console.IsOutputRedirected());
    if (options.Report && !options.Html) {
        // Named now, so the time in the name is the start of the run.
        options.Html = Program::DefaultReportPath(host);
    }
    if (!options.NoLogo && !options.Json) {
        Program::PrintBanner(console);
    }

    try {
        if (const std::optional<int> early = RunGuardedPart(options, host)) {
            return *early;
        }
    } catch (const std::exception& failure) {
        console.WriteErrorLine(std::string("Feil: ") + failure.what());
        if (options.Pause) {
            Program::WaitForKey(console);
        }
        return kExitFailure;
    }

    if (options.Pause) {
        Program::WaitForKey(console);
    }
    return kExitOk;
}

}  // namespace

int Program::Main(std::span<const std::string> args, platform::Host& host) {
    platform::Console& console = host.Terminal();
    console.UseUtf8Output();
    try {
        const int code = RunOnce(args, host);
        // Text still held back that cannot be written fails the run, whatever it was about to
        // end with: the reader did not get it all.
        console.Flush();
        return code;
    } catch (const std::exception& failure) {
        // Outside the guarded part: the help text, the banner, the prompt, the last flush.
        console.WriteErrorLine(std::string("Feil: ") + failure.what());
        return kExitFailure;
    }
}

}  // namespace fjelmira
