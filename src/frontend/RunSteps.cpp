/*
 * Fills in the parsed options and turns the monitors that discovery found into decoded results.
 * ApplyDefaults switches on report, open and pause only when there are no arguments and output is
 * not redirected. It then lets NoOpen and NoPause clear Open and Pause, whatever set them.
 * DecodeDevices parses devices in order and saves raw EDID only for those that parsed.
 */
#include "frontend/RunSteps.h"

#include <exception>

#include "decoding/EdidParser.h"
#include "platform/Files.h"

namespace fjelmira::run {

void ApplyDefaults(Options& options, bool noArguments, bool outputRedirected) {
    if (noArguments && !outputRedirected) {
        options.Report = true;
        options.Open = true;
        options.Pause = true;
    }
    // Checked after the defaults, so --no-open still wins on a run without arguments.
    if (options.NoOpen) {
        options.Open = false;
    }
    if (options.NoPause) {
        options.Pause = false;
    }
}

namespace {

void SaveRawEdid(const MonitorDevice& device, const std::string& outDir) {
    platform::CreateDirectories(outDir);
    platform::WriteWholeFile(platform::JoinPath(outDir, device.FileSafeName() + ".bin"),
                             device.Edid);
}

}  // namespace

std::vector<MonitorResult> DecodeDevices(const std::vector<MonitorDevice>& devices,
                                         const std::optional<std::string>& outDir,
                                         platform::Console& console) {
    std::vector<MonitorResult> results;
    for (const MonitorDevice& device : devices) {
        EdidInfo info;
        try {
            info = EdidParser::Parse(device.Edid);
        } catch (const std::exception& failure) {
            // Only the decoding is forgiven: one odd monitor must not hide the others.
            console.WriteErrorLine("Kunne ikke tolke EDID for " + device.InstanceId + ": " +
                                   failure.what());
            // Skipping the save and the push here means a monitor that failed to decode leaves no
            // .bin file. A failure while saving is not caught and reaches the caller.
            continue;
        }
        if (outDir) {
            SaveRawEdid(device, *outDir);
        }
        results.push_back(MonitorResult{.Device = device, .Info = std::move(info)});
    }
    return results;
}

}  // namespace fjelmira::run
