// The registry layer against the real registry: a scratch key below HKLM\SOFTWARE holds values
// of every kind, written with the raw Win32 calls and read back through Win32Registry.
#include "platform/win32/Win32Registry.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "discovery/MonitorEnumerator.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32DisplayConfiguration.h"

namespace fjelmira::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each test gets its own key under HKLM\SOFTWARE with a random suffix, created in the constructor
// and removed, along with everything below it, in the destructor.
class Win32RegistryTest : public ::testing::Test {
  protected:
    Win32RegistryTest()
        : path_("SOFTWARE\\Fjelmira-test-" + std::to_string(std::random_device{}())) {
        HKEY key = nullptr;
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a
        // constructor; if creation fails, key stays null and the later calls fail instead.
        EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, Utf8ToWide(path_).c_str(), 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        scratch_.Reset(key);
    }
    ~Win32RegistryTest() override {
        // Closes the fixture's own handle first, then deletes the key together with all its
        // subkeys and values.
        scratch_.Reset();
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, Utf8ToWide(path_).c_str());
    }

    void SetRaw(const wchar_t* name, DWORD type, const void* data, DWORD size) {
        // An ASSERT inside a helper only leaves the helper, so a failed write ends this call but
        // the test goes on.
        ASSERT_EQ(
            RegSetValueExW(scratch_.Get(), name, 0, type, static_cast<const BYTE*>(data), size),
            ERROR_SUCCESS);
    }
    void SetText(const wchar_t* name, DWORD type, const std::wstring& text) {
        // The byte size includes the terminating nul, which is how REG_SZ data is normally stored.
        SetRaw(name, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    void AddSubkey(const wchar_t* name) {
        UniqueHkey key;
        ASSERT_EQ(RegCreateKeyExW(scratch_.Get(), name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  key.Put(), nullptr),
                  ERROR_SUCCESS);
    }
    RegistryValue Read(const char* name) {
        // Opens the scratch key afresh by its full path from a null parent, so every read goes
        // through the layer under test.
        const Registry::OpenKey key = registry_.Open(nullptr, path_);
        EXPECT_NE(key, nullptr);
        // A failed open gives an empty RegistryValue, the same result as a missing value.
        return key ? registry_.Read(*key, name) : RegistryValue{};
    }

    std::string path_;
    UniqueHkey scratch_;
    Win32Registry registry_;
};

TEST_F(Win32RegistryTest, TextKindsGiveTextWithoutTheNul) {
    SetText(L"Sz", REG_SZ, L"@monitor.inf,%pnpmonitor.devicedesc%;Skjerm \u00F8");
    SetText(L"Expand", REG_EXPAND_SZ, L"%SystemRoot%\\inf");
    const wchar_t noNul[] = {L'a', L'b'};
    // Data stored without a terminating nul must still be read in full.
    SetRaw(L"NoNul", REG_SZ, noNul, sizeof noNul);
    const char odd[] = {'a', 0, 'b'};
    // Three bytes: the last character has only its low byte, and the expected text still ends in
    // b.
    SetRaw(L"Odd", REG_SZ, odd, sizeof odd);
    const wchar_t twoNuls[] = {L'a', 0, L'b', 0};
    // Text stops at the first nul even when more characters follow it.
    SetRaw(L"Inner", REG_SZ, twoNuls, sizeof twoNuls);
    SetRaw(L"EmptySz", REG_SZ, nullptr, 0);

    EXPECT_EQ(Read("Sz"),
              RegistryValue(std::string("@monitor.inf,%pnpmonitor.devicedesc%;Skjerm \xC3\xB8")));
    // REG_EXPAND_SZ comes back with its environment variables expanded, checked against this
    // process's own SystemRoot.
    EXPECT_EQ(Read("Expand"), RegistryValue(WideToUtf8(_wgetenv(L"SystemRoot")) + "\\inf"));
    EXPECT_EQ(Read("NoNul"), RegistryValue(std::string("ab")));
    EXPECT_EQ(Read("Odd"), RegistryValue(std::string("ab")));
    EXPECT_EQ(Read("Inner"), RegistryValue(std::string("a")));
    // Zero bytes of REG_SZ give empty text, not a missing value.
    EXPECT_EQ(Read("EmptySz"), RegistryValue(std::string()));
}

TEST_F(Win32RegistryTest, BinaryKindsGiveBytes) {
    const Bytes edid = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x52};
    SetRaw(L"Binary", REG_BINARY, edid.data(), static_cast<DWORD>(edid.size()));
    SetRaw(L"Empty", REG_BINARY, nullptr, 0);
    SetRaw(L"None", REG_NONE, edid.data(), 2);
    // REG_DWORD_BIG_ENDIAN is not read as a number; its four bytes come back as they are.
    SetRaw(L"BigEndian", REG_DWORD_BIG_ENDIAN, edid.data(), 4);
    // A REG_DWORD or REG_QWORD of 3 or 9 bytes comes back as bytes, while the 4- and 8-byte
    // numbers in the next test give nothing.
    SetRaw(L"ShortDword", REG_DWORD, edid.data(), 3);
    SetRaw(L"LongQword", REG_QWORD, edid.data(), 9);

    EXPECT_EQ(Read("Binary"), RegistryValue(edid));
    EXPECT_EQ(Read("Empty"), RegistryValue(Bytes{}));
    EXPECT_EQ(Read("None"), RegistryValue(Bytes(edid.begin(), edid.begin() + 2)));
    EXPECT_EQ(Read("BigEndian"), RegistryValue(Bytes(edid.begin(), edid.begin() + 4)));
    EXPECT_EQ(Read("ShortDword"), RegistryValue(Bytes(edid.begin(), edid.begin() + 3)));
    EXPECT_EQ(Read("LongQword"), RegistryValue(Bytes(edid.begin(), edid.begin() + 9)));
}

TEST_F(Win32RegistryTest, NumbersListsAndMissingValuesGiveNothing) {
    const DWORD number = 7;
    const ULONGLONG wide = 7;
    SetRaw(L"Dword", REG_DWORD, &number, sizeof number);
    SetRaw(L"Qword", REG_QWORD, &wide, sizeof wide);
    // A REG_QWORD that holds only four bytes also gives nothing.
    SetRaw(L"QwordOfFour", REG_QWORD, &number, sizeof number);
    const wchar_t list[] = L"Generic PnP Monitor\0Annen\0";
    // sizeof counts the literal's own final nul, so the list ends with the double nul that
    // REG_MULTI_SZ uses.
    SetRaw(L"Multi", REG_MULTI_SZ, list, sizeof list);

    // Each of these reads as an empty value, just like a value that does not exist.
    for (const char* name : {"Dword", "Qword", "QwordOfFour", "Multi", "Missing"}) {
        EXPECT_EQ(Read(name), RegistryValue{}) << name;
    }
}

TEST_F(Win32RegistryTest, SubkeysAreListedAndOpenedBelowTheirParent) {
    AddSubkey(L"ABC1234");
    AddSubkey(L"Skjerm \u00F8");
    // Makes a grandchild, which must not appear in the root's list.
    AddSubkey(L"ABC1234\\1&2345");

    const Registry::OpenKey root = registry_.Open(nullptr, path_);
    ASSERT_NE(root, nullptr);
    std::vector<std::string> names = registry_.SubkeyNames(*root);
    // Sorted, so the test does not depend on the order in which subkeys are listed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ABC1234", "Skjerm \xC3\xB8"}));

    // With a parent key given, the name is looked up below that key and not from the root.
    const Registry::OpenKey model = registry_.Open(root.get(), "ABC1234");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(registry_.SubkeyNames(*model), std::vector<std::string>{"1&2345"});
    const Registry::OpenKey instance = registry_.Open(model.get(), "1&2345");
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(registry_.SubkeyNames(*instance).empty());

    // A missing key gives a null OpenKey, whether it is opened below a parent or by its full path.
    EXPECT_EQ(registry_.Open(root.get(), "Finnes ikke"), nullptr);
    EXPECT_EQ(registry_.Open(nullptr, path_ + "\\Finnes ikke"), nullptr);
}

// Wine shows one monitor on an active path even without a display; a Windows machine that runs
// these tests has at least one too.
TEST(Win32DisplayConfiguration, ActivePathsLeadToMonitorIdentifiers) {
    Win32DisplayConfiguration display;

    // Goes through the real display configuration, from active paths to each target's identifier,
    // GDI name and connection.
    const MonitorEnumerator::ActiveTargets targets = MonitorEnumerator::GetActiveTargets(display);

    ASSERT_FALSE(targets.empty());
    for (const auto& [id, info] : targets) {
        EXPECT_TRUE(id.starts_with("DISPLAY\\")) << id;
        ASSERT_TRUE(info.GdiName.has_value()) << id;
        EXPECT_TRUE(info.GdiName->starts_with("\\\\.\\DISPLAY")) << *info.GdiName;
        EXPECT_FALSE(info.Connection.empty());
    }
}

TEST(Win32DisplayConfiguration, RequestForAnUnknownTargetFails) {
    Win32DisplayConfiguration display;
    // Checks that the query itself works, so the nullopt results below come from the unknown
    // target and not from a broken display call.
    ASSERT_TRUE(display.ActivePaths().has_value());
    // No active path uses this adapter and id, so both lookups must give nullopt instead of
    // failing.
    EXPECT_EQ(display.TargetName({.AdapterLow = 0xDEAD, .AdapterHigh = 0x7EAD, .Id = 99}),
              std::nullopt);
    EXPECT_EQ(display.SourceGdiName({.AdapterLow = 0xDEAD, .AdapterHigh = 0x7EAD, .Id = 99}),
              std::nullopt);
}

}  // namespace
}  // namespace fjelmira::platform
