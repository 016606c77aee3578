// The Windows resources the program owns: kernel handles, registry keys and loaded libraries.
#pragma once

#include <windows.h>

#include "platform/win32/UniqueAny.h"

namespace fjelmira::platform {

struct HandleTraits {
    using Value = HANDLE;
    static Value None() noexcept { return nullptr; }
    // Some functions report failure with a null handle, others with INVALID_HANDLE_VALUE.
    static bool IsOwned(Value value) noexcept {
        return value != nullptr && value != INVALID_HANDLE_VALUE;
    }
    static void Close(Value value) noexcept { CloseHandle(value); }
};

struct RegistryKeyTraits {
    using Value = HKEY;
    static Value None() noexcept { return nullptr; }
    static bool IsOwned(Value value) noexcept { return value != nullptr; }
    static void Close(Value value) noexcept { RegCloseKey(value); }
};

struct ModuleTraits {
    using Value = HMODULE;
    static Value None() noexcept { return nullptr; }
    static bool IsOwned(Value value) noexcept { return value != nullptr; }
    static void Close(Value value) noexcept { FreeLibrary(value); }
};

using UniqueHandle = UniqueAny<HandleTraits>;
using UniqueHkey = UniqueAny<RegistryKeyTraits>;
using UniqueModule = UniqueAny<ModuleTraits>;

}  // namespace fjelmira::platform
