// The registry walk against an in-memory registry and fake display paths: which monitors are
// listed, what each record holds, their order, and that every key opened is closed.
#include "discovery/MonitorEnumerator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/FakeDisplayConfiguration.h"
#include "support/FakeRegistry.h"

namespace fjelmira {
namespace {

using testing::FakeDisplayConfiguration;
using testing::FakeRegistry;
using Bytes = std::vector<std::uint8_t>;

// Registry path, under HKLM, where the walk lists model keys and then their instance keys. Every
// key the tests build lies beneath it.
const std::string kRoot = R"(SYSTEM\CurrentControlSet\Enum\DISPLAY)";
// Default byte value stored as a monitor's EDID. Tests compare it back unchanged in the record.
const Bytes kEdid = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x52, 0xCB};
// The text after the last semicolon becomes the record's DeviceDesc.
const std::string kPnpDesc = "@monitor.inf,%pnpmonitor.devicedesc%;Generic PnP Monitor";

class MonitorEnumeratorTest : public ::testing::Test {
  protected:
    // KeyAt gives the node at a path; AddMonitor relies on it to build keys in an empty registry.
    FakeRegistry::Node& Instance(const std::string& model, const std::string& instance) {
        return registry_.KeyAt(kRoot + "\\" + model + "\\" + instance);
    }
    // The Device Parameters subkey, which is where the walk reads the EDID.
    FakeRegistry::Node& Parameters(const std::string& model, const std::string& instance) {
        return registry_.KeyAt(kRoot + "\\" + model + "\\" + instance + "\\Device Parameters");
    }
    // A monitor as Windows records it: a description and an EDID.
    void AddMonitor(const std::string& model, const std::string& instance,
                    RegistryValue edid = kEdid, RegistryValue desc = kPnpDesc) {
        // The description goes on the instance key and the EDID on its Device Parameters subkey,
        // the two places the walk reads them from.
        Instance(model, instance).Values["DeviceDesc"] = std::move(desc);
        Parameters(model, instance).Values["EDID"] = std::move(edid);
    }
    // An active path whose target is the monitor with this device path.
    void AddActivePath(const std::string& devicePath, std::optional<std::string> gdiName,
                       std::uint32_t technology = 10, std::string friendlyName = "Vidde 27") {
        // Only the device path ties the path to a registry monitor. The technology and friendly
        // name become that record's Connection and FriendlyName.
        display_.Paths.push_back(
            {.Target = DisplayTargetName{.OutputTechnology = technology,
                                         .FriendlyName = std::move(friendlyName),
                                         .DevicePath = devicePath},
             .GdiName = std::move(gdiName)});
    }
    // Builds the device path reported for a registry monitor. DevicePathToInstanceId reduces it to
    // DISPLAY\model\instance, which matches the key names under kRoot.
    static std::string PathOf(const std::string& model, const std::string& instance) {
        return R"(\\?\DISPLAY#)" + model + "#" + instance +
               "#{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7}";
    }

    // With all set to false, only monitors that have an active path are listed. With true,
    // monitors without a path are listed too, each still needing an EDID of bytes.
    std::vector<MonitorDevice> Enumerate(bool all) {
        return MonitorEnumerator::Enumerate(all, registry_, display_);
    }
    static std::vector<std::string> Ids(const std::vector<MonitorDevice>& devices) {
        std::vector<std::string> ids;
        for (const MonitorDevice& device : devices) {
            ids.push_back(device.InstanceId);
        }
        return ids;
    }
    // The log holds "open <path>" and "close <path>" entries. This keeps the opened paths, in the
    // order they were opened.
    std::vector<std::string> OpenedKeys() const {
        std::vector<std::string> opened;
        for (const std::string& entry : registry_.Log) {
            if (entry.starts_with("open ")) {
                opened.push_back(entry.substr(5));
            }
        }
        return opened;
    }
    // Every key was closed, and each after every key opened later than it.
    void ExpectClosedInReverseOrder() const {
        // Works as a stack: each close must name the most recently opened key still open. A close
        // out of order, a second close, or a key never closed all fail here.
        std::vector<std::string> open;
        for (const std::string& entry : registry_.Log) {
            if (entry.starts_with("open ")) {
                open.push_back(entry.substr(5));
            } else {
                ASSERT_FALSE(open.empty()) << entry;
                EXPECT_EQ(entry, "close " + open.back());
                open.pop_back();
            }
        }
        EXPECT_TRUE(open.empty()) << open.size() << " key(s) left open";
    }

    FakeRegistry registry_;
    FakeDisplayConfiguration display_;
};

// Technology 5 gives "HDMI". RegistryKey names the Device Parameters key with the HKLM prefix, and
// DeviceDesc is the text after the semicolon in kPnpDesc.
TEST_F(MonitorEnumeratorTest, ActiveMonitorCarriesEveryField) {
    AddMonitor("TVK2417", "5&1a2b3c4d&0&UID4352");
    AddActivePath(PathOf("TVK2417", "5&1a2b3c4d&0&UID4352"), R"(\\.\DISPLAY1)", 5);

    const std::vector<MonitorDevice> devices = Enumerate(false);

    ASSERT_EQ(devices.size(), 1U);
    const MonitorDevice& device = devices[0];
    EXPECT_EQ(device.InstanceId, R"(DISPLAY\TVK2417\5&1a2b3c4d&0&UID4352)");
    EXPECT_EQ(device.HardwareId, "TVK2417");
    EXPECT_EQ(device.DeviceDesc, "Generic PnP Monitor");
    EXPECT_EQ(device.FriendlyName, "Vidde 27");
    EXPECT_EQ(device.Connection, "HDMI");
    EXPECT_EQ(device.GdiName, R"(\\.\DISPLAY1)");
    EXPECT_EQ(
        device.RegistryKey,
        R"(HKLM\SYSTEM\CurrentControlSet\Enum\DISPLAY\TVK2417\5&1a2b3c4d&0&UID4352\Device Parameters)");
    EXPECT_EQ(device.Edid, kEdid);
    EXPECT_TRUE(device.Active);
    ExpectClosedInReverseOrder();
}

// A monitor with no path lacks all three path facts, but the registry facts, such as DeviceDesc,
// are still filled in.
TEST_F(MonitorEnumeratorTest, MonitorNotConnectedIsListedOnlyWithAllAndWithoutPathFacts) {
    AddMonitor("ABC1234", "1&2345");

    EXPECT_TRUE(Enumerate(false).empty());
    const std::vector<MonitorDevice> all = Enumerate(true);

    ASSERT_EQ(all.size(), 1U);
    EXPECT_FALSE(all[0].Active);
    EXPECT_EQ(all[0].FriendlyName, std::nullopt);
    EXPECT_EQ(all[0].Connection, std::nullopt);
    EXPECT_EQ(all[0].GdiName, std::nullopt);
    EXPECT_EQ(all[0].DeviceDesc, "Generic PnP Monitor");
}

// The root and both model keys are opened for listing. Of the instances, only the connected
// monitor's key and its parameters are opened, so the ABC1234 instances are passed over by name
// alone.
TEST_F(MonitorEnumeratorTest, InstanceKeysOfMonitorsLeftOutAreNeverOpened) {
    AddMonitor("ABC1234", "1&2345");
    AddMonitor("ABC1234", "1&6789");
    AddMonitor("TVK2417", "1&1111");
    AddActivePath(PathOf("TVK2417", "1&1111"), R"(\\.\DISPLAY1)");

    EXPECT_EQ(Ids(Enumerate(false)), std::vector<std::string>{R"(DISPLAY\TVK2417\1&1111)"});

    EXPECT_EQ(OpenedKeys(),
              (std::vector<std::string>{kRoot, kRoot + R"(\ABC1234)", kRoot + R"(\TVK2417)",
                                        kRoot + R"(\TVK2417\1&1111)",
                                        kRoot + R"(\TVK2417\1&1111\Device Parameters)"}));
    ExpectClosedInReverseOrder();
}

// With the configuration unavailable there is no active path. With all set to false, the walk
// stops at listing the root and model keys.
TEST_F(MonitorEnumeratorTest, NothingConnectedOpensNoInstanceKey) {
    AddMonitor("ABC1234", "1&2345");
    display_.Unavailable = true;

    EXPECT_TRUE(Enumerate(false).empty());
    EXPECT_EQ(OpenedKeys(), (std::vector<std::string>{kRoot, kRoot + R"(\ABC1234)"}));
}

// One change to the registry of a single connected monitor, and whether that monitor should still
// be listed afterwards.
struct SkipCase {
    const char* Name;
    std::function<void(FakeRegistry&)> Break;
    bool Listed;
};

void PrintTo(const SkipCase& c, std::ostream* os) {
    *os << c.Name;
}

class SkipRuleTest : public MonitorEnumeratorTest,
                     public ::testing::WithParamInterface<SkipCase> {};

// Runs with both values of all. The log is cleared each round, so the close-order check sees only
// that enumeration.
TEST_P(SkipRuleTest, ConnectedMonitorIsListedOnlyWithAnEdidOfBytes) {
    AddMonitor("TVK2417", "1&1111");
    AddActivePath(PathOf("TVK2417", "1&1111"), R"(\\.\DISPLAY1)");
    GetParam().Break(registry_);

    for (const bool all : {false, true}) {
        registry_.Log.clear();
        EXPECT_EQ(Enumerate(all).size(), GetParam().Listed ? 1U : 0U) << "all=" << all;
        ExpectClosedInReverseOrder();
    }
}

// Replaces the EDID value of the one monitor that the skip cases use.
void SetEdid(FakeRegistry& registry, RegistryValue value) {
    registry.KeyAt(kRoot + R"(\TVK2417\1&1111\Device Parameters)").Values["EDID"] =
        std::move(value);
}

// A one-byte EDID still counts, while a zero-byte one does not, and text or other value kinds
// count as no EDID. An unopenable key anywhere on the way drops the monitor without an error,
// unlike the denied or unlistable keys in WalkFailureTest, which throw.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkipRuleTest,
    ::testing::Values(
        SkipCase{.Name = "EdidOfBytes", .Break = [](FakeRegistry&) {}, .Listed = true},
        SkipCase{.Name = "EdidOfOneByte",
                 .Break = [](FakeRegistry& r) { SetEdid(r, Bytes{0x00}); },
                 .Listed = true},
        SkipCase{.Name = "EdidOfZeroBytes",
                 .Break = [](FakeRegistry& r) { SetEdid(r, Bytes{}); },
                 .Listed = false},
        SkipCase{.Name = "EdidStoredAsText",
                 .Break = [](FakeRegistry& r) { SetEdid(r, std::string("00FFFFFF")); },
                 .Listed = false},
        SkipCase{.Name = "EdidOfAnotherKind",
                 .Break = [](FakeRegistry& r) { SetEdid(r, std::monostate{}); },
                 .Listed = false},
        SkipCase{.Name = "EdidMissing",
                 .Break =
                     [](FakeRegistry& r) {
                         r.KeyAt(kRoot + R"(\TVK2417\1&1111\Device Parameters)").Values.clear();
                     },
                 .Listed = false},
        SkipCase{.Name = "ParametersKeyUnopenable",
                 .Break =
                     [](FakeRegistry& r) {
                         r.KeyAt(kRoot + R"(\TVK2417\1&1111\Device Parameters)").Unopenable = true;
                     },
                 .Listed = false},
        SkipCase{
            .Name = "InstanceKeyUnopenable",
            .Break =
                [](FakeRegistry& r) { r.KeyAt(kRoot + R"(\TVK2417\1&1111)").Unopenable = true; },
            .Listed = false},
        SkipCase{.Name = "ModelKeyUnopenable",
                 .Break = [](FakeRegistry& r) { r.KeyAt(kRoot + R"(\TVK2417)").Unopenable = true; },
                 .Listed = false},
        SkipCase{.Name = "RootKeyUnopenable",
                 .Break = [](FakeRegistry& r) { r.KeyAt(kRoot).Unopenable = true; },
                 .Listed = false}),
    [](const auto& param) { return std::string(param.param.Name); });

// With no root key, the walk returns nothing and logs no open at all, so a missing DISPLAY key is
// not an error.
TEST_F(MonitorEnumeratorTest, NoDisplayKeyAtAllGivesAnEmptyList) {
    EXPECT_TRUE(Enumerate(true).empty());
    EXPECT_TRUE(registry_.Log.empty());
}

// The paths give DEFAULT_MONITOR and lowercase parts, yet both monitors match their registry keys
// and both come out active.
TEST_F(MonitorEnumeratorTest, ActivePathMatchesRegistryNamesWithoutRegardToCase) {
    AddMonitor("Default_Monitor", "0000&0000");
    AddMonitor("ABC1234", "5&1a2b3c4d&0&UID4352");
    AddActivePath(R"(\\?\DISPLAY#DEFAULT_MONITOR#0000&0000#{E6F07B5F-EE97-4A90-B076-33F57BF4EAA7})",
                  R"(\\.\DISPLAY1)");
    AddActivePath(
        R"(\\?\display#abc1234#5&1A2B3C4D&0&uid4352#{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7})",
        R"(\\.\DISPLAY2)");

    const std::vector<MonitorDevice> devices = Enumerate(false);

    // The identifiers keep the registry's letter case.
    EXPECT_EQ(Ids(devices), (std::vector<std::string>{R"(DISPLAY\Default_Monitor\0000&0000)",
                                                      R"(DISPLAY\ABC1234\5&1a2b3c4d&0&UID4352)"}));
    EXPECT_TRUE(devices[0].Active && devices[1].Active);
}

// HardwareId is the model key name, so it is shared. InstanceId, RegistryKey and the file name
// differ, and each record carries its own EDID.
TEST_F(MonitorEnumeratorTest, TwoInstancesOfOneModelAreTwoMonitors) {
    AddMonitor("TVK2417", "1&1111");
    AddMonitor("TVK2417", "1&2222", Bytes{0x01, 0x02});

    const std::vector<MonitorDevice> devices = Enumerate(true);

    ASSERT_EQ(devices.size(), 2U);
    EXPECT_EQ(devices[0].HardwareId, devices[1].HardwareId);
    EXPECT_EQ(devices[0].InstanceId, R"(DISPLAY\TVK2417\1&1111)");
    EXPECT_EQ(devices[1].InstanceId, R"(DISPLAY\TVK2417\1&2222)");
    EXPECT_NE(devices[0].RegistryKey, devices[1].RegistryKey);
    EXPECT_NE(devices[0].FileSafeName(), devices[1].FileSafeName());
    EXPECT_EQ(devices[1].Edid, (Bytes{0x01, 0x02}));
}

// A raw DeviceDesc value, and the description expected from it, or nullopt where none is given.
struct DescCase {
    const char* Name;
    RegistryValue Value;
    std::optional<std::string> Expected;
};

void PrintTo(const DescCase& c, std::ostream* os) {
    *os << c.Name;
}

class DeviceDescTest : public MonitorEnumeratorTest,
                       public ::testing::WithParamInterface<DescCase> {};

// Here "a;b; Vidde 27 " gives " Vidde 27 " with its spaces kept, and text without a semicolon is
// kept whole. A value that is not text leaves DeviceDesc absent, even a byte value.
TEST_P(DeviceDescTest, DescriptionIsTheTextAfterTheLastSemicolon) {
    AddMonitor("ABC1234", "1&2345", kEdid, GetParam().Value);
    const std::vector<MonitorDevice> devices = Enumerate(true);
    ASSERT_EQ(devices.size(), 1U);
    EXPECT_EQ(devices[0].DeviceDesc, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceDescTest,
    ::testing::Values(
        DescCase{.Name = "InfReference", .Value = kPnpDesc, .Expected = "Generic PnP Monitor"},
        DescCase{.Name = "TwoSemicolons",
                 .Value = std::string("a;b; Vidde 27 "),
                 .Expected = " Vidde 27 "},
        DescCase{
            .Name = "EndsWithSemicolon", .Value = std::string("@monitor.inf,%x%;"), .Expected = ""},
        DescCase{.Name = "WithoutSemicolon",
                 .Value = std::string("Generic Non-PnP Monitor"),
                 .Expected = "Generic Non-PnP Monitor"},
        DescCase{.Name = "Empty", .Value = std::string(), .Expected = ""},
        DescCase{
            .Name = "ListOfTextsOrNumber", .Value = std::monostate{}, .Expected = std::nullopt},
        DescCase{.Name = "Bytes", .Value = Bytes{0x41, 0x3B, 0x42}, .Expected = std::nullopt}),
    [](const auto& param) { return std::string(param.param.Name); });

// With no DeviceDesc, the monitor is still listed, because it has an EDID, but its description is
// absent.
TEST_F(MonitorEnumeratorTest, MissingDeviceDescLeavesTheDescriptionAbsent) {
    Parameters("ABC1234", "1&2345").Values["EDID"] = kEdid;
    const std::vector<MonitorDevice> devices = Enumerate(true);
    ASSERT_EQ(devices.size(), 1U);
    EXPECT_EQ(devices[0].DeviceDesc, std::nullopt);
}

TEST_F(MonitorEnumeratorTest, ConnectedFirstThenGdiNameInUtf16OrderThenWalkOrder) {
    // Walk order: M0 ... M7. Expected: connected ones by GDI name (an empty name first, one
    // without a name last), then the others in walk order.
    struct Seen {
        const char* Model;
        bool Connected;
        std::optional<std::string> GdiName;  // none: the source name cannot be read
    };
    const std::vector<Seen> monitors = {
        {"M0", false, std::nullopt},      {"M1", true, R"(\\.\DISPLAY2)"},
        {"M2", false, std::nullopt},      {"M3", true, std::nullopt},
        {"M4", true, R"(\\.\DISPLAY10)"}, {"M5", true, ""},
        {"M6", true, "\xEF\xBD\x9E"},      // U+FF5E: after a surrogate pair in UTF-16
        {"M7", true, "\xF0\x9F\x98\x80"},  // U+1F600: the pair D83D DE00
    };
    // Every model gets instance "1", and only the connected ones get an active path.
    for (const Seen& monitor : monitors) {
        AddMonitor(monitor.Model, "1");
        if (monitor.Connected) {
            AddActivePath(PathOf(monitor.Model, "1"), monitor.GdiName);
        }
    }

    // Names compare by UTF-16 code unit, with the empty name first. So \\.\DISPLAY10 comes before
    // \\.\DISPLAY2, because '1' is below '2'. U+1F600 becomes D83D DE00, and D83D is below FF5E,
    // so M7 precedes M6 although its UTF-8 bytes are larger. M3, which has no name, ends the
    // connected group, and M0 and M2 follow in walk order.
    EXPECT_EQ(Ids(Enumerate(true)),
              (std::vector<std::string>{R"(DISPLAY\M5\1)", R"(DISPLAY\M4\1)", R"(DISPLAY\M1\1)",
                                        R"(DISPLAY\M7\1)", R"(DISPLAY\M6\1)", R"(DISPLAY\M3\1)",
                                        R"(DISPLAY\M0\1)", R"(DISPLAY\M2\1)"}));
}

// The expected order C, A, B is the order the models were added. Equal GDI names must not reorder
// them, so the sort has to keep ties in walk order.
TEST_F(MonitorEnumeratorTest, EqualGdiNamesKeepTheWalkOrder) {
    for (const std::string model : {"C", "A", "B"}) {
        AddMonitor(model, "1");
        AddActivePath(PathOf(model, "1"), R"(\\.\DISPLAY1)");
    }
    EXPECT_EQ(Ids(Enumerate(false)),
              (std::vector<std::string>{R"(DISPLAY\C\1)", R"(DISPLAY\A\1)", R"(DISPLAY\B\1)"}));
}

// With the configuration unavailable and all set to true, every monitor is still listed, none of
// them marked active.
TEST_F(MonitorEnumeratorTest, MissingDisplayConfigurationListsEveryMonitorAsNotConnected) {
    AddMonitor("ABC1234", "1&2345");
    AddMonitor("TVK2417", "1&1111");
    display_.Unavailable = true;

    const std::vector<MonitorDevice> devices = Enumerate(true);

    ASSERT_EQ(devices.size(), 2U);
    EXPECT_FALSE(devices[0].Active || devices[1].Active);
}

// One change that makes a registry step fail as an error, not as a skip.
struct FailureCase {
    const char* Name;
    std::function<void(FakeRegistry&)> Break;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.Name;
}

class WalkFailureTest : public MonitorEnumeratorTest,
                        public ::testing::WithParamInterface<FailureCase> {};

// The check that at least two log entries exist makes sure one key was opened and closed, so the
// close-order check is not passing on an empty log.
TEST_P(WalkFailureTest, LeavesAsAnErrorAfterClosingEveryKeyOpened) {
    AddMonitor("ABC1234", "1&2345");
    AddMonitor("TVK2417", "1&1111");
    AddMonitor("TVK2417", "1&2222");
    GetParam().Break(registry_);

    EXPECT_THROW(Enumerate(true), std::runtime_error);

    EXPECT_GE(registry_.Log.size(), 2U);
    ExpectClosedInReverseOrder();
}

// A listing that fails or a key that denies access makes the whole walk throw. This holds at every
// depth, even after other monitors were already read.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalkFailureTest,
    ::testing::Values(
        FailureCase{.Name = "RootListingFails",
                    .Break = [](FakeRegistry& r) { r.KeyAt(kRoot).ListingFails = true; }},
        FailureCase{
            .Name = "ModelAccessDenied",
            .Break = [](FakeRegistry& r) { r.KeyAt(kRoot + R"(\TVK2417)").AccessDenied = true; }},
        FailureCase{
            .Name = "InstanceAccessDenied",
            .Break =
                [](FakeRegistry& r) { r.KeyAt(kRoot + R"(\TVK2417\1&2222)").AccessDenied = true; }},
        FailureCase{.Name = "ParametersAccessDenied",
                    .Break =
                        [](FakeRegistry& r) {
                            r.KeyAt(kRoot + R"(\TVK2417\1&2222\Device Parameters)").AccessDenied =
                                true;
                        }},
        FailureCase{
            .Name = "ModelListingFails",
            .Break = [](FakeRegistry& r) { r.KeyAt(kRoot + R"(\TVK2417)").ListingFails = true; }}),
    [](const auto& param) { return std::string(param.param.Name); });

// The denied parameters key never shows up as opened. The three keys that were opened close
// innermost first before the exception leaves Enumerate.
TEST_F(MonitorEnumeratorTest, DeniedKeyDeepInTheWalkClosesItsParentsLastFirst) {
    AddMonitor("TVK2417", "1&1111");
    Parameters("TVK2417", "1&1111").AccessDenied = true;

    EXPECT_THROW(Enumerate(true), std::runtime_error);

    EXPECT_EQ(registry_.Log,
              (std::vector<std::string>{"open " + kRoot, "open " + kRoot + R"(\TVK2417)",
                                        "open " + kRoot + R"(\TVK2417\1&1111)",
                                        "close " + kRoot + R"(\TVK2417\1&1111)",
                                        "close " + kRoot + R"(\TVK2417)", "close " + kRoot}));
}

}  // namespace
}  // namespace fjelmira
