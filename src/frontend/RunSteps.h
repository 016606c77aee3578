// The steps of one run that stand on their own: completing the options, and decoding what
// discovery found. Program::Main strings them together.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "discovery/MonitorDevice.h"
#include "discovery/MonitorResult.h"
#include "frontend/Options.h"
#include "platform/Console.h"

namespace fjelmira::run {

// A run without arguments on a console writes the report, opens it and waits for a key;
// --no-open and --no-pause then win over every way of asking for those.
void ApplyDefaults(Options& options, bool noArguments, bool outputRedirected);

// Decodes each monitor in order. One that fails to decode is named on standard error and
// left out; every other one gets its raw EDID saved in outDir (when set) before it is added.
std::vector<MonitorResult> DecodeDevices(const std::vector<MonitorDevice>& devices,
                                         const std::optional<std::string>& outDir,
                                         platform::Console& console);

}  // namespace fjelmira::run
