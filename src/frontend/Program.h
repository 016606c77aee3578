// The program: command line, run flow, console report and JSON document.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decoding/EdidInfo.h"
#include "discovery/MonitorDevice.h"
#include "discovery/MonitorResult.h"
#include "frontend/JsonWriter.h"
#include "frontend/Options.h"
#include "platform/Console.h"
#include "platform/ConsoleColor.h"
#include "platform/Host.h"

namespace fjelmira {

class Program {
  public:
    Program() = delete;

    // --- run flow ---------------------------------------------------------------------------

    // Runs once with the arguments (without the program's own path); returns the exit code.
    static int Main(std::span<const std::string> args, platform::Host& host);

    // Writes one "Ukjent valg: " line per unrecognised argument; never fails.
    static Options ParseArgs(std::span<const std::string> args, platform::Console& console);

    // The dated report file next to the executable, or in the temporary folder when the
    // executable's folder cannot be written.
    static std::string DefaultReportPath(platform::Host& host);

    static void WaitForKey(platform::Console& console);

    static std::string HelpText();

    // --- console report ---------------------------------------------------------------------

    static void WriteLineColored(platform::Console& console, std::string_view text,
                                 platform::ConsoleColor color);
    static void WriteColored(platform::Console& console, std::string_view text,
                             platform::ConsoleColor color);
    static void PrintBanner(platform::Console& console);
    // device is null for an EDID read from a file.
    static void PrintMonitor(platform::Console& console, const MonitorDevice* device,
                             const EdidInfo& info, bool raw);
    static void PrintField(platform::Console& console, std::string_view label,
                           std::string_view value);
    static void PrintSection(platform::Console& console, std::string_view title,
                             const std::vector<std::string>& items);
    static std::string TimingLine(const DetailedTiming& timing);
    static std::string DescriptorLine(const DisplayDescriptorInfo& descriptor);
    static bool IsOtherDescriptor(const DisplayDescriptorInfo& descriptor);

    static const std::vector<std::string>& LogoLines();

    // --- JSON document ----------------------------------------------------------------------

    // The whole document, without a final line break.
    static std::string BuildJson(const std::vector<MonitorResult>& results);
    // The member key with an array of the texts, in list order.
    static void WriteStringArray(JsonWriter& writer, std::string_view key,
                                 const std::vector<std::string>& list);
    // The member key with an array of {"name", "details"} objects, in list order.
    static void WriteNamedDetailsArray(JsonWriter& writer, std::string_view key,
                                       const std::vector<NamedDetails>& list);
};

}  // namespace fjelmira
