// One run from the command line to the exit code.
#include <exception>
#include <optional>

#include "decoding/EdidParser.h"
#include "discovery/MonitorEnumerator.h"
#include "frontend/Program.h"
#include "frontend/RunSteps.h"
#include "htmlreport/HtmlReport.h"
#include "platform/Files.h"

namespace fjelmira {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitFileMissing = 2;
constexpr int kExitNoMonitor = 3;

using platform::ConsoleColor;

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
        results.push_back(
            MonitorResult{.Device = std::nullopt,
                          .Info = EdidParser::Parse(platform::ReadWholeFile(*options.Path))});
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
    if (options.Html) {
        WriteHtmlReport(results, options, host);
    }
    return std::nullopt;
}

}  // namespace

int Program::Main(std::span<const std::string> args, platform::Host& host) {
    platform::Console& console = host.Terminal();
    console.UseUtf8Output();

    Options options = ParseArgs(args, console);
    if (options.Help) {
        console.WriteLine(HelpText());
        return kExitOk;
    }
    run::ApplyDefaults(options, args.empty(), console.IsOutputRedirected());
    if (options.Report && !options.Html) {
        // Named now, so the time in the name is the start of the run.
        options.Html = DefaultReportPath(host);
    }
    if (!options.NoLogo && !options.Json) {
        PrintBanner(console);
    }

    try {
        if (const std::optional<int> early = RunGuardedPart(options, host)) {
            return *early;
        }
    } catch (const std::exception& failure) {
        console.WriteErrorLine(std::string("Feil: ") + failure.what());
        if (options.Pause) {
            WaitForKey(console);
        }
        return kExitFailure;
    }

    if (options.Pause) {
        WaitForKey(console);
    }
    return kExitOk;
}

}  // namespace fjelmira
