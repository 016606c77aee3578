// Sole ownership of one Windows resource, closed at the end of the scope that holds it, in the
// manner of WIL's unique_any. Traits name the resource type, its "nothing" value, which values
// are owned, and how to close one.
#pragma once

#include <utility>

namespace fjelmira::platform {

template <typename Traits>
class UniqueAny {
  public:
    using Value = typename Traits::Value;

    UniqueAny() noexcept = default;
    explicit UniqueAny(Value value) noexcept : value_(value) {}
    UniqueAny(const UniqueAny&) = delete;
    UniqueAny& operator=(const UniqueAny&) = delete;
    UniqueAny(UniqueAny&& other) noexcept : value_(other.Release()) {}
    UniqueAny& operator=(UniqueAny&& other) noexcept {
        if (this != &other) {
            Reset(other.Release());
        }
        return *this;
    }
    ~UniqueAny() { Reset(); }

    [[nodiscard]] Value Get() const noexcept { return value_; }
    explicit operator bool() const noexcept { return Traits::IsOwned(value_); }

    // Closes what is held, then holds value.
    void Reset(Value value = Traits::None()) noexcept {
        const Value old = std::exchange(value_, value);
        if (Traits::IsOwned(old)) {
            Traits::Close(old);
        }
    }

    // Gives up ownership without closing.
    [[nodiscard]] Value Release() noexcept { return std::exchange(value_, Traits::None()); }

    // For the functions that hand out a new resource through an out parameter.
    [[nodiscard]] Value* Put() noexcept {
        Reset();
        return &value_;
    }

  private:
    Value value_ = Traits::None();
};

}  // namespace fjelmira::platform
