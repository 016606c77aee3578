// Stand-ins until the run flow and the console report are written.
#include <stdexcept>

#include "frontend/Program.h"

namespace fjelmira {

// Returns exit code 1 without looking at its arguments or the host, so a run writes nothing.
int Program::Main(std::span<const std::string>, platform::Host&) {
    return 1;
}
// Gives options with every flag false and no texts, whatever the arguments were.
Options Program::ParseArgs(std::span<const std::string>, platform::Console&) {
    return {};
}
std::string Program::DefaultReportPath(platform::Host&) {
    return {};
}
void Program::WaitForKey(platform::Console&) {}
std::string Program::HelpText() {
    return {};
}
void Program::WriteLineColored(platform::Console&, std::string_view, platform::ConsoleColor) {}
void Program::WriteColored(platform::Console&, std::string_view, platform::ConsoleColor) {}
void Program::PrintBanner(platform::Console&) {}
void Program::PrintMonitor(platform::Console&, const MonitorDevice*, const EdidInfo&, bool) {}
void Program::PrintField(platform::Console&, std::string_view, std::string_view) {}
void Program::PrintSection(platform::Console&, std::string_view, const std::vector<std::string>&) {}
std::string Program::TimingLine(const DetailedTiming&) {
    return {};
}
std::string Program::DescriptorLine(const DisplayDescriptorInfo&) {
    return {};
}
// Counts every descriptor as other.
bool Program::IsOtherDescriptor(const DisplayDescriptorInfo&) {
    return true;
}
// The function-local static is built once and lives until the program ends, so the returned
// reference stays valid. It holds no lines, so a loop over it prints nothing.
const std::vector<std::string>& Program::LogoLines() {
    static const std::vector<std::string> lines;
    return lines;
}

}  // namespace fjelmira
