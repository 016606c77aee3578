// The report of a run without a file name goes next to the executable, where a person who
// started it from a file manager will look; when that folder cannot be written (a program
// folder, a read-only share) it goes to the temporary folder instead.
#include <exception>

#include "decoding/TextPieces.h"
#include "frontend/Program.h"
#include "platform/Files.h"

namespace fjelmira {

namespace {

// "EDID-rapport-2024-03-05-0907.html"
std::string DatedReportName(const platform::LocalTime& now) {
    return "EDID-rapport-" + ZeroPadded(now.Year, 4) + "-" + ZeroPadded(now.Month, 2) + "-" +
           ZeroPadded(now.Day, 2) + "-" + ZeroPadded(now.Hour, 2) + ZeroPadded(now.Minute, 2) +
           ".html";
}

bool CanWriteIn(const std::string& folder) {
    const std::string probe = platform::JoinPath(folder, ".skrivetest");
    try {
        platform::CreateEmptyFile(probe);
        platform::RemoveFile(probe);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string Program::DefaultReportPath(platform::Host& host) {
    const std::string name = DatedReportName(host.Now());
    const std::string folder = host.ExecutableFolder();
    if (CanWriteIn(folder)) {
        return platform::JoinPath(folder, name);
    }
    return platform::JoinPath(host.TempFolder(), name);
}

}  // namespace fjelmira
