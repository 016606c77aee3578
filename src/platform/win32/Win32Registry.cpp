#include "platform/win32/Win32Registry.h"

#include <windows.h>

#include <cstring>

#include "platform/win32/Handles.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/Utf16.h"

namespace fjelmira::platform {

namespace {

struct Win32Key final : Registry::Key {
    Win32Key(UniqueHkey key, std::string keyPath)
        : handle(std::move(key)), path(std::move(keyPath)) {}
    UniqueHkey handle;
    std::string path;  // for messages
};

const Win32Key& AsWin32(const Registry::Key& key) {
    // Only this registry hands out keys, so every key it is given is one of its own.
    return static_cast<const Win32Key&>(key);
}

// Registry key names are at most 255 characters.
constexpr DWORD kMaxKeyNameLength = 256;

enum class DataKind { Bytes, Text, ExpandableText, Other };

DataKind KindOf(DWORD type, DWORD size) {
    switch (type) {
        case REG_BINARY:
        case REG_NONE:
        case REG_DWORD_BIG_ENDIAN:
            return DataKind::Bytes;
        case REG_SZ:
            return DataKind::Text;
        case REG_EXPAND_SZ:
            return DataKind::ExpandableText;
        case REG_DWORD:
        case REG_QWORD:
            // A number only when it has a number's length; anything else is just bytes.
            return size == 4 || size == 8 ? DataKind::Other : DataKind::Bytes;
        default:
            return DataKind::Other;
    }
}

// The code units before the first NUL. Data of odd length gets its last byte as a whole unit,
// and data without a NUL is taken whole: drivers write such values too.
std::wstring TextOf(const std::vector<std::uint8_t>& data) {
    std::wstring text((data.size() + 1) / 2, L'\0');
    if (!data.empty()) {
        std::memcpy(text.data(), data.data(), data.size());
    }
    if (const std::size_t nul = text.find(L'\0'); nul != std::wstring::npos) {
        text.resize(nul);
    }
    return text;
}

// The text with its %VARIABLE% references replaced; unchanged when expanding fails.
std::wstring Expanded(const std::wstring& text) {
    const DWORD needed = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    if (needed == 0) {
        return text;
    }
    std::wstring expanded(needed, L'\0');
    const DWORD written = ExpandEnvironmentStringsW(text.c_str(), expanded.data(), needed);
    if (written == 0 || written > needed) {
        return text;
    }
    expanded.resize(written - 1);
    return expanded;
}

}  // namespace

Registry::OpenKey Win32Registry::Open(const Key* parent, std::string_view path) {
    const HKEY from = parent == nullptr ? HKEY_LOCAL_MACHINE : AsWin32(*parent).handle.Get();
    HKEY opened = nullptr;
    const LSTATUS status = RegOpenKeyExW(from, Utf8ToWide(path).c_str(), 0, KEY_READ, &opened);
    // Owned at once: the function leaves its out-argument undefined on failure.
    UniqueHkey key(status == ERROR_SUCCESS ? opened : nullptr);
    const std::string fullPath = (parent == nullptr ? std::string("HKLM") : AsWin32(*parent).path) +
                                 "\\" + std::string(path);
    if (status == ERROR_ACCESS_DENIED || status == ERROR_BAD_IMPERSONATION_LEVEL) {
        ThrowSystemError("Ingen tilgang til registernøkkelen " + fullPath,
                         static_cast<DWORD>(status));
    }
    if (status != ERROR_SUCCESS) {
        return nullptr;
    }
    return std::make_unique<Win32Key>(std::move(key), fullPath);
}

std::vector<std::string> Win32Registry::SubkeyNames(const Key& key) {
    const Win32Key& win32Key = AsWin32(key);
    DWORD count = 0;
    LSTATUS status =
        RegQueryInfoKeyW(win32Key.handle.Get(), nullptr, nullptr, nullptr, &count, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr);
    if (status != ERROR_SUCCESS) {
        ThrowSystemError("Kan ikke lese registernøkkelen " + win32Key.path,
                         static_cast<DWORD>(status));
    }
    std::vector<std::string> names;
    names.reserve(count);
    for (DWORD index = 0;; ++index) {
        wchar_t name[kMaxKeyNameLength] = {};
        DWORD length = kMaxKeyNameLength;
        status = RegEnumKeyExW(win32Key.handle.Get(), index, name, &length, nullptr, nullptr,
                               nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) {
            return names;
        }
        if (status != ERROR_SUCCESS) {
            ThrowSystemError("Kan ikke liste undernøklene til " + win32Key.path,
                             static_cast<DWORD>(status));
        }
        names.push_back(WideToUtf8(std::wstring_view(name, length)));
    }
}

RegistryValue Win32Registry::Read(const Key& key, std::string_view name) {
    const HKEY handle = AsWin32(key).handle.Get();
    const std::wstring wideName = Utf8ToWide(name);
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExW(handle, wideName.c_str(), nullptr, &type, nullptr, &size) !=
        ERROR_SUCCESS) {
        return {};
    }
    const DataKind kind = KindOf(type, size);
    if (kind == DataKind::Other) {
        return {};
    }
    std::vector<std::uint8_t> data(size);
    // A value that changed size since the first call counts as unreadable, like any failure.
    if (size > 0 && RegQueryValueExW(handle, wideName.c_str(), nullptr, &type, data.data(),
                                     &size) != ERROR_SUCCESS) {
        return {};
    }
    data.resize(size);
    if (KindOf(type, size) != kind) {
        return {};
    }
    switch (kind) {
        case DataKind::Bytes:
            return data;
        case DataKind::Text:
            return WideToUtf8(TextOf(data));
        case DataKind::ExpandableText:
            return WideToUtf8(Expanded(TextOf(data)));
        case DataKind::Other:
            break;
    }
    return {};
}

}  // namespace fjelmira::platform
