// The console block of one monitor: title, identity, validity, base-block fields, timings,
// descriptors, extensions, the merged mode list and, on request, the raw bytes.
#include <string>
#include <vector>

#include "decoding/EdidParser.h"
#include "decoding/Formatting.h"
#include "decoding/TextPieces.h"
#include "discovery/DisplayName.h"
#include "frontend/ExtensionReport.h"
#include "frontend/Program.h"
#include "frontend/TextLayout.h"

namespace fjelmira {

namespace {

using platform::ConsoleColor;

// Labels are padded to this width, so every value starts in column 19.
constexpr std::size_t kLabelWidth = 15;

// Gives one space, the label padded to 15 columns, then ": ", which is 18 characters before the
// value. The longest label, "Skjermstørrelse", is exactly 15 letters, so no label pushes its value
// out of line.
std::string LabelText(std::string_view label) {
    return " " + PadRightColumns(label, kLabelWidth) + ": ";
}

// A field whose value has a colour of its own.
void PrintColoredField(platform::Console& console, std::string_view label, std::string_view value,
                       ConsoleColor color) {
    Program::WriteColored(console, LabelText(label), ConsoleColor::Gray);
    // The label is always gray; only the value takes the given colour, and it ends the line.
    Program::WriteLineColored(console, value, color);
}

// Frames the name between two 72-character '=' rules, with a blank line before it so that monitor
// blocks stay apart.
void PrintTitle(platform::Console& console, const std::string& name) {
    const std::string rule(72, '=');
    console.WriteLine("");
    Program::WriteLineColored(console, rule, ConsoleColor::DarkCyan);
    Program::WriteLineColored(console, " " + name, ConsoleColor::Cyan);
    Program::WriteLineColored(console, rule, ConsoleColor::DarkCyan);
}

// Connection and output lines appear only when the device has them. Status always prints: green
// when the monitor is active, dark yellow when it is known only from stored data.
void PrintDevice(platform::Console& console, const MonitorDevice& device) {
    Program::PrintField(console, "Enhet", device.InstanceId);
    if (device.Connection) {
        Program::PrintField(console, "Tilkobling", *device.Connection);
    }
    if (device.GdiName) {
        Program::PrintField(console, "Skjermutgang", *device.GdiName);
    }
    if (device.Active) {
        PrintColoredField(console, "Status", "aktiv / tilkoblet", ConsoleColor::Green);
    } else {
        PrintColoredField(console, "Status", "ikke tilkoblet nå (cachet)",
                          ConsoleColor::DarkYellow);
    }
}

// For example, version "1.4" with 256 raw bytes and one extension gives "1.4  (256 byte, 1
// utvidelsesblokk(er))". The byte count covers all blocks, not just the base block.
std::string VersionText(const EdidInfo& info) {
    return info.Version + "  (" + std::to_string(info.Raw.size()) + " byte, " +
           std::to_string(info.ExtensionCount) + " utvidelsesblokk(er))";
}

// Both checks share one line, which turns red when either the header or the checksum fails.
void PrintValidity(platform::Console& console, const EdidInfo& info) {
    const std::string text =
        "header " + OkOrFail(info.HeaderOk) + ", sjekksum " + OkOrFail(info.ChecksumOk);
    PrintColoredField(console, "Gyldig", text,
                      info.HeaderOk && info.ChecksumOk ? ConsoleColor::Green : ConsoleColor::Red);
}

// The numeric serial always shows. The descriptor's serial text is added in quotes only when
// present and non-empty, so 12345 with "XYZ" gives 12345  / "XYZ".
std::string SerialText(const EdidInfo& info) {
    std::string text = std::to_string(info.SerialNumber);
    if (info.MonitorSerial && !info.MonitorSerial->empty()) {
        text += "  / \"" + *info.MonitorSerial + "\"";
    }
    return text;
}

// Prints the identity fields in a fixed order. The Gamma and Foretrukket lines are left out when
// the EDID has no value for them.
void PrintIdentity(platform::Console& console, const EdidInfo& info) {
    Program::PrintField(console, "EDID-versjon", VersionText(info));
    PrintValidity(console, info);
    Program::PrintField(console, "Produsent",
                        info.ManufacturerId + "  (produktkode 0x" + info.ProductCode + ")");
    Program::PrintField(console, "Serienummer", SerialText(info));
    Program::PrintField(console, "Produsert", info.ManufactureDate);
    Program::PrintField(console, "Inngang", info.VideoInput);
    Program::PrintField(console, "Skjermstørrelse", info.ScreenSize);
    if (info.Gamma) {
        Program::PrintField(console, "Gamma", Formatting::Number(*info.Gamma, 2));
    }
    // PreferredMode is a call, not a field; holding its result in a local means it is computed
    // once for both the test and the print.
    if (const std::optional<std::string> preferred = info.PreferredMode()) {
        PrintColoredField(console, "Foretrukket", *preferred, ConsoleColor::Yellow);
    }
}

// A titled list on one line, for lists of short names.
void PrintJoinedList(platform::Console& console, std::string_view title,
                     const std::vector<std::string>& items) {
    // An empty list prints nothing at all, not even its heading or the blank line before it.
    if (items.empty()) {
        return;
    }
    console.WriteLine("");
    Program::WriteLineColored(console, " " + std::string(title) + ":", ConsoleColor::DarkCyan);
    console.WriteLine("   " + Join(items, "; "));
}

// Timings and descriptors are turned into text first, so that PrintSection can skip an empty
// section entirely. Descriptors shown elsewhere are filtered out here.
void PrintTimingsAndDescriptors(platform::Console& console, const EdidInfo& info) {
    Program::PrintSection(console, "Egenskaper", info.Features);
    std::vector<std::string> timings;
    for (const DetailedTiming& timing : info.DetailedTimings) {
        timings.push_back(Program::TimingLine(timing));
    }
    Program::PrintSection(console, "Detaljerte timinger", timings);
    PrintJoinedList(console, "Established timings", info.EstablishedTimings);
    PrintJoinedList(console, "Standard timings", info.StandardTimings);
    std::vector<std::string> descriptors;
    for (const DisplayDescriptorInfo& descriptor : info.Descriptors) {
        if (Program::IsOtherDescriptor(descriptor)) {
            descriptors.push_back(Program::DescriptorLine(descriptor));
        }
    }
    Program::PrintSection(console, "Andre deskriptorer", descriptors);
}

// The count printed is the list's own size. Preferred modes print in yellow, all others in gray.
void PrintSupportedModes(platform::Console& console, const std::vector<DisplayMode>& modes) {
    if (modes.empty()) {
        return;
    }
    console.WriteLine("");
    Program::WriteLineColored(
        console,
        " Alle støttede moduser (" + std::to_string(modes.size()) + " unike, * = foretrukket):",
        ConsoleColor::DarkCyan);
    for (const DisplayMode& mode : modes) {
        Program::WriteLineColored(console, "   " + mode.Describe(),
                                  mode.Preferred ? ConsoleColor::Yellow : ConsoleColor::Gray);
    }
}

void PrintHexDump(platform::Console& console, const std::vector<std::uint8_t>& raw) {
    console.WriteLine("");
    Program::WriteLineColored(console, " Rå EDID (hex):", ConsoleColor::DarkCyan);
    // Each line from HexDump is indented three spaces to sit under the heading.
    for (const std::string& line : EdidParser::HexDump(raw)) {
        console.WriteLine("   " + line);
    }
}

}  // namespace

// Device is null for an EDID read from a file, and then the device lines are skipped. The block
// order is title, device, identity, base timings and descriptors, each extension, merged modes,
// and last the hex dump when raw is set.
void Program::PrintMonitor(platform::Console& console, const MonitorDevice* device,
                           const EdidInfo& info, bool raw) {
    PrintTitle(console, DisplayName(device, info, "EDID"));
    if (device != nullptr) {
        PrintDevice(console, *device);
    }
    PrintIdentity(console, info);
    PrintTimingsAndDescriptors(console, info);
    for (const Extension& extension : info.Extensions) {
        PrintExtension(console, extension);
    }
    PrintSupportedModes(console, info.SupportedModes);
    if (raw) {
        PrintHexDump(console, info.Raw);
    }
}

void Program::PrintField(platform::Console& console, std::string_view label,
                         std::string_view value) {
    // Unlike PrintColoredField, the value is written in the console's current colour.
    WriteColored(console, LabelText(label), platform::ConsoleColor::Gray);
    console.WriteLine(value);
}

// Writes one item per line with a dash bullet, where PrintJoinedList puts all items on a single
// line. An empty list prints nothing.
void Program::PrintSection(platform::Console& console, std::string_view title,
                           const std::vector<std::string>& items) {
    if (items.empty()) {
        return;
    }
    console.WriteLine("");
    WriteLineColored(console, " " + std::string(title) + ":", platform::ConsoleColor::DarkCyan);
    for (const std::string& item : items) {
        console.WriteLine("   - " + item);
    }
}

std::string Program::TimingLine(const DetailedTiming& timing) {
    return timing.Summary();
}

std::string Program::DescriptorLine(const DisplayDescriptorInfo& descriptor) {
    return descriptor.Type + ": " + descriptor.Value;
}

// The match is exact and case-sensitive, so any other spelling of these type names lands in the
// "other" list.
bool Program::IsOtherDescriptor(const DisplayDescriptorInfo& descriptor) {
    // The name and the serial text have places of their own: the title and the serial line.
    return descriptor.Type != "MonitorName" && descriptor.Type != "SerialNumber";
}

}  // namespace fjelmira
