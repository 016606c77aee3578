// Upper-case hexadecimal text, the one way the decoder and the reports write bytes and codes in
// hex. The pieces keep their digits inline, so, like DecimalText, they cost no allocation of
// their own when glued into a text with Concat.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "decoding/ByteView.h"

namespace fjelmira {

// The upper-case hex digit of the low four bits of value.
constexpr char HexDigit(unsigned value) {
    return "0123456789ABCDEF"[value & 0x0FU];
}

// The hex digits of value: at least minDigits of them (zeros in front), more only when the
// value needs them, so nothing is ever cut off. HexText(0x0A, 2) is "0A", HexText(0x12345, 4)
// is "12345".
class HexText {
  public:
    HexText(std::uint64_t value, int minDigits) {
        std::size_t digits = static_cast<std::size_t>(std::clamp(minDigits, 1, kMaxDigits));
        while (digits < digits_.size() && (value >> (4 * digits)) != 0) {
            ++digits;
        }
        length_ = digits;
        for (std::size_t i = digits; i-- > 0; value >>= 4) {
            digits_[i] = HexDigit(static_cast<unsigned>(value & 0x0F));
        }
    }

    std::string_view View() const { return {digits_.data(), length_}; }
    operator std::string_view() const { return View(); }  // NOLINT: a text piece like any other

  private:
    static constexpr int kMaxDigits = 16;  // every 64-bit value
    std::array<char, kMaxDigits> digits_{};
    std::size_t length_ = 0;
};

// Each byte as two hex digits, with separator between each two, appended to text.
inline void AppendHexBytes(std::string& text, std::span<const std::uint8_t> bytes,
                           std::string_view separator) {
    if (bytes.empty()) {
        return;
    }
    text.reserve(text.size() + 2 * bytes.size() + separator.size() * (bytes.size() - 1));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += HexDigit(static_cast<unsigned>(bytes[i] >> 4));
        text += HexDigit(bytes[i]);
    }
}

// The IEEE OUI of a vendor block as people write it ("00-0C-03"): the three bytes are stored
// least significant first, so they are shown the other way round. Held inline.
class OuiText {
  public:
    // bytes: at least three; the OUI is bytes 0 to 2.
    explicit OuiText(ByteView bytes) {
        Put(0, bytes[2]);
        Put(3, bytes[1]);
        Put(6, bytes[0]);
    }

    std::string_view View() const { return {text_.data(), text_.size()}; }
    operator std::string_view() const { return View(); }  // NOLINT: a text piece like any other

  private:
    void Put(std::size_t at, std::uint8_t value) {
        text_[at] = HexDigit(static_cast<unsigned>(value >> 4));
        text_[at + 1] = HexDigit(value);
    }

    std::array<char, 8> text_ = {'0', '0', '-', '0', '0', '-', '0', '0'};
};

}  // namespace fjelmira
