// Membership of the calling thread in a COM apartment for the length of a scope.
#pragma once

#include <objbase.h>

namespace fjelmira::platform {

class ComApartment {
  public:
    // A thread that cannot join (it is already in another apartment) carries on without:
    // the shell and the display configuration then work as they can.
    explicit ComApartment(DWORD model) noexcept : joined_(CoInitializeEx(nullptr, model) >= 0) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        if (joined_) {
            CoUninitialize();
        }
    }

  private:
    bool joined_;
};

}  // namespace fjelmira::platform
