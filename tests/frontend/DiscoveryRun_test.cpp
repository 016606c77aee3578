// Whole runs through Program::Main on the discovery road, with monitors seeded in the fake
// host's registry and display paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/Program.h"
#include "platform/Files.h"
#include "support/EdidBuilder.h"
#include "support/FakeHost.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"

namespace fjelmira {
namespace {

using testing::FakeHost;
using testing::TempFolder;
using Bytes = std::vector<std::uint8_t>;

// Registry root under which AddMonitor files each monitor as model\instance.
const std::string kRoot = R"(SYSTEM\CurrentControlSet\Enum\DISPLAY)";

class DiscoveryRunTest : public ::testing::Test {
  protected:
    // Seeds one monitor as the registry holds it. The text after the semicolon in DeviceDesc is
    // the title the ABC0003 block below is expected to show when its EDID carries no name. The
    // EDID bytes go under the Device Parameters subkey.
    void AddMonitor(const std::string& model, const std::string& instance, const Bytes& edid) {
        const std::string key = kRoot + "\\" + model + "\\" + instance;
        host_.Registry.KeyAt(key).Values["DeviceDesc"] =
            std::string("@monitor.inf,%pnpmonitor.devicedesc%;Generic PnP Monitor");
        host_.Registry.KeyAt(key + "\\Device Parameters").Values["EDID"] = edid;
    }
    // Marks a monitor as connected by adding a display path whose device path embeds the same
    // model and instance between '#' signs. That is how the test expects the path to be matched to
    // its registry entry, and GdiName becomes the block's Skjermutgang line.
    void Connect(const std::string& model, const std::string& instance, std::string gdiName) {
        host_.Displays.Paths.push_back(
            {.Target = DisplayTargetName{.OutputTechnology = 5,
                                         .FriendlyName = "Stue",
                                         .DevicePath = R"(\\?\DISPLAY#)" + model + "#" + instance +
                                                       "#{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7}"},
             .GdiName = std::move(gdiName)});
    }
    int Run(std::vector<std::string> args) { return Program::Main(args, host_); }

    // The names of the files in a folder, sorted; paths cross as UTF-8 both ways.
    static std::vector<std::string> FileNames(const std::string& folder) {
        std::vector<std::string> names;
        // Building the path from a u8string keeps the bytes read as UTF-8. A path built from
        // std::string would use the narrow system code page on Windows and mangle the å in names
        // such as rå.
        const std::filesystem::path path(std::u8string(folder.begin(), folder.end()));
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            const std::u8string name = entry.path().filename().u8string();
            names.emplace_back(name.begin(), name.end());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder_;
    FakeHost host_;
};

TEST_F(DiscoveryRunTest, MonitorThatFailsToDecodeIsNamedAndLeftOut) {
    const Bytes named = testing::fixtures::Named();
    const Bytes plain = testing::EdidBuilder().Manufacturer("ABC").Build();
    AddMonitor("TVK0001", "1&1", named);
    // Cutting the named EDID to 100 bytes makes this monitor fail to decode. It is named on
    // standard error, gets no block and no raw file, and is not counted.
    AddMonitor("TVK0002", "1&2", Bytes(named.begin(), named.begin() + 100));
    // This monitor is not connected, so it shows only because of --all, marked as cached and
    // placed after the connected monitor.
    AddMonitor("ABC0003", "7&3", plain);
    Connect("TVK0001", "1&1", R"(\\.\DISPLAY2)");
    Connect("TVK0002", "1&2", R"(\\.\DISPLAY1)");
    const std::string outDir = folder_ / "rå";

    EXPECT_EQ(Run({"--no-logo", "--all", "--out-dir", outDir}), 0);

    EXPECT_EQ(host_.Console.ErrorLines,
              std::vector<std::string>{R"(Kunne ikke tolke EDID for DISPLAY\TVK0002\1&2: )"
                                       "EDID er for kort (100 byte, trenger minst 128)."});
    const std::string& out = host_.Console.Out();
    const std::string rule = "{DarkCyan}" + std::string(72, '=') + "\n";
    // The connected monitor first, then the one seen before, each with its device lines.
    const std::string first = "\n" + rule + "{Cyan} Vidde 27\n" + rule +
                              "{Gray} Enhet          : {Default}DISPLAY\\TVK0001\\1&1\n"
                              "{Gray} Tilkobling     : {Default}HDMI\n"
                              "{Gray} Skjermutgang   : {Default}\\\\.\\DISPLAY2\n"
                              "{Gray} Status         : {Green}aktiv / tilkoblet\n";
    const std::string second = "\n" + rule + "{Cyan} Generic PnP Monitor\n" + rule +
                               "{Gray} Enhet          : {Default}DISPLAY\\ABC0003\\7&3\n"
                               "{Gray} Status         : {DarkYellow}ikke tilkoblet nå (cachet)\n";
    EXPECT_TRUE(out.starts_with(first)) << out;
    const std::size_t secondAt = out.find(second);
    ASSERT_NE(secondAt, std::string::npos) << out;
    // No block title may follow the second block, so exactly two monitors were reported.
    EXPECT_EQ(out.find(rule + "{Cyan}", secondAt + second.size()), std::string::npos)
        << "a third block";
    EXPECT_TRUE(out.ends_with("\n\n{DarkGray} 2 skjerm(er) lest.\n Rå EDID lagret i: " +
                              platform::FullPath(outDir) + "\n"))
        << out;

    // Raw file names come from the instance id with backslashes and ampersands turned into
    // underscores: DISPLAY\TVK0001\1&1 becomes DISPLAY_TVK0001_1_1.bin.
    EXPECT_EQ(FileNames(outDir),
              (std::vector<std::string>{"DISPLAY_ABC0003_7_3.bin", "DISPLAY_TVK0001_1_1.bin"}));
    EXPECT_EQ(platform::ReadWholeFile(platform::JoinPath(outDir, "DISPLAY_TVK0001_1_1.bin")),
              named);
    EXPECT_EQ(platform::ReadWholeFile(platform::JoinPath(outDir, "DISPLAY_ABC0003_7_3.bin")),
              plain);
}

TEST_F(DiscoveryRunTest, WithoutAllOnlyConnectedMonitorsAreReported) {
    AddMonitor("ABC0003", "7&3", testing::EdidBuilder().Build());
    // Only a cached monitor exists, so without --all nothing is found and the run ends with 3.
    EXPECT_EQ(Run({"--no-logo"}), 3);
    EXPECT_EQ(host_.Console.ErrorLines,
              std::vector<std::string>{
                  "Fant ingen EDID-data. Prøv --all, eller sjekk at en skjerm er tilkoblet."});

    // Resetting the console keeps the second run's output apart from the first.
    host_.Console = {};
    EXPECT_EQ(Run({"--no-logo", "--all"}), 0);
    EXPECT_TRUE(host_.Console.PlainOut().ends_with("\n 1 skjerm(er) lest.\n"));
}

TEST_F(DiscoveryRunTest, DeniedRegistryKeyFailsTheRunAfterClosingEveryKey) {
    AddMonitor("TVK0001", "1&1", testing::fixtures::Named());
    Connect("TVK0001", "1&1", R"(\\.\DISPLAY1)");
    host_.Registry.KeyAt(kRoot + R"(\TVK0001\1&1)").AccessDenied = true;

    // A denied key ends the run with 1, yet --pause still waits for one key.
    EXPECT_EQ(Run({"--no-logo", "--pause"}), 1);

    EXPECT_EQ(host_.Console.ErrorLines,
              std::vector<std::string>{"Feil: Ingen tilgang til " + kRoot + R"(\TVK0001\1&1)"});
    EXPECT_EQ(host_.Console.KeysRead, 1);
    // Zero open keys after the failure means each key opened during the walk was closed on the
    // error path too.
    EXPECT_EQ(host_.Registry.OpenCount(), 0);
}

}  // namespace
}  // namespace fjelmira
