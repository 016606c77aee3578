// Writes an HTML report of three decoded monitors, for the check in a real browser.
// Usage: make_report <report.html>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "decoding/EdidParser.h"
#include "htmlreport/HtmlReport.h"
#include "support/EdidBuilder.h"
#include "support/FakeHost.h"
#include "support/RichEdids.h"

namespace {

using namespace fjelmira;

// Builds a MonitorResult as if the monitor had been found on the system, with a fixed hardware id,
// description and friendly name, marked active. The same bytes go both into Device.Edid and
// through EdidParser::Parse into Info, so the raw and decoded parts of the report describe one
// EDID.
MonitorResult Discovered(const testing::Bytes& edid, const std::string& instanceId,
                         const std::string& connection, const std::string& gdiName) {
    return {.Device = MonitorDevice{.InstanceId = instanceId,
                                    .HardwareId = "TVK2701",
                                    .DeviceDesc = "Generic PnP Monitor",
                                    .FriendlyName = "Fjell",
                                    .Connection = connection,
                                    .GdiName = gdiName,
                                    .Edid = edid,
                                    .Active = true},
            .Info = EdidParser::Parse(edid)};
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument, the output path. Anything else prints usage and returns 2, which stays
    // apart from the 1 used when building or writing fails.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_report <report.html>\n");
        return 2;
    }
    try {
        // The third monitor's name is markup and quotes: the browser must show it as text.
        const testing::Bytes tricky =
            testing::EdidBuilder().Manufacturer("TVK").Name(1, R"(<b>&"x"'y')").Build();
        // The first two results carry a discovered device over DisplayPort and HDMI. The third has
        // Device = nullopt, so the report also shows an EDID that has no device beside it.
        const std::vector<MonitorResult> results = {
            Discovered(testing::DisplayId20Edid(), R"(DISPLAY\TVK2701\5&1a2b&0&UID4352)",
                       "DisplayPort (ekstern)", R"(\\.\DISPLAY1)"),
            Discovered(testing::RichCtaEdid(), R"(DISPLAY\TVK2701\5&1a2b&0&UID4353)", "HDMI",
                       R"(\\.\DISPLAY2)"),
            {.Device = std::nullopt, .Info = EdidParser::Parse(tricky)},
        };
        // The fake host handed to Write has Computer set by hand, so that value comes from the
        // test and not from the machine running it.
        testing::FakeHost host;
        host.Computer = "TESTMASKIN";
        HtmlReport::Write(results, argv[1], true, host);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_report: %s\n", failure.what());
        return 1;
    }
}
