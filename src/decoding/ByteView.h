// A read-only window on EDID bytes. Every read is checked against the window, so a decoding
// mistake becomes an exception that tests and the fuzzer see, never a read outside the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace fjelmira {

class ByteView {
  public:
    constexpr ByteView() = default;
    constexpr explicit ByteView(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    ByteView(const std::vector<std::uint8_t>& bytes)
        : bytes_(bytes) {}  // NOLINT: implicit on purpose

    constexpr std::size_t Size() const { return bytes_.size(); }
    constexpr bool Empty() const { return bytes_.empty(); }

    std::uint8_t operator[](std::size_t index) const {
        if (index >= bytes_.size()) [[unlikely]] {
            ThrowIndexOutOfRange(index, bytes_.size());
        }
        return bytes_[index];
    }

    // The count bytes from offset on; the whole range must lie inside this view.
    ByteView Sub(std::size_t offset, std::size_t count) const {
        if (offset > bytes_.size() || count > bytes_.size() - offset) [[unlikely]] {
            ThrowRangeOutOfRange(offset, count, bytes_.size());
        }
        return ByteView(bytes_.subspan(offset, count));
    }

    // Little-endian numbers starting at offset.
    unsigned Le16(std::size_t offset) const {
        return (*this)[offset] | (static_cast<unsigned>((*this)[offset + 1]) << 8);
    }
    unsigned Le24(std::size_t offset) const {
        return Le16(offset) | (static_cast<unsigned>((*this)[offset + 2]) << 16);
    }
    std::uint32_t Le32(std::size_t offset) const {
        return Le24(offset) | (static_cast<std::uint32_t>((*this)[offset + 3]) << 24);
    }

    std::vector<std::uint8_t> ToVector() const { return {bytes_.begin(), bytes_.end()}; }
    std::span<const std::uint8_t> Span() const { return bytes_; }

  private:
    // Kept out of line so that the checked reads themselves stay small enough to inline.
    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowIndexOutOfRange(std::size_t index,
                                                                            std::size_t size) {
        throw std::out_of_range("ByteView: index " + std::to_string(index) + " of " +
                                std::to_string(size));
    }

    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowRangeOutOfRange(std::size_t offset,
                                                                            std::size_t count,
                                                                            std::size_t size) {
        throw std::out_of_range("ByteView: range " + std::to_string(offset) + "+" +
                                std::to_string(count) + " of " + std::to_string(size));
    }

    std::span<const std::uint8_t> bytes_;
};

// The checksum rule of EDID blocks and DisplayID sections: the bytes add up to 0 modulo 256.
inline bool SumsToZero(ByteView bytes) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < bytes.Size(); ++i) {
        sum += bytes[i];
    }
    return sum % 256 == 0;
}

}  // namespace fjelmira
