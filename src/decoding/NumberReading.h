// Locale-free readings of the numbers inside decoded mode texts ("1920x1080 @ 60 Hz").
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace fjelmira {

class NumberReading {
  public:
    NumberReading() = delete;

    // Optional white space (U+0009 to U+000D, U+0020) around an optional sign ("+" or "-") and
    // decimal digits; the value must fit a signed 32-bit integer.
    static std::optional<int> Integer(std::string_view text);

    // Optional white space around an optional sign, digits with an optional "." and an
    // optional exponent ("e" or "E", optional sign, digits). No thousands separators, no
    // "inf" or "nan". A value too large for a double fails; one too small for it reads as 0.
    static std::optional<double> Decimal(std::string_view text);

    // text without the Unicode white space (UTF-8) at either end.
    static std::string_view TrimUnicodeWhiteSpace(std::string_view text);

    static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // A run of one to nine digits: its value and the position after it.
    struct DigitRun {
        int Value = 0;
        std::size_t End = 0;
    };

    // The digits from `at` on. None when no digit stands there, or when a tenth follows: nine
    // digits always fit an int, so a run this short needs no overflow checks. Inline: the modes
    // list reads every width and height of a mode text with it.
    static std::optional<DigitRun> ShortDigitRun(std::string_view text, std::size_t at) {
        constexpr std::size_t kAlwaysFitting = 9;
        const std::size_t first = at;
        int value = 0;
        while (at < text.size() && IsDigit(text[at])) {
            if (at - first == kAlwaysFitting) {
                return std::nullopt;
            }
            value = value * 10 + (text[at] - '0');
            ++at;
        }
        if (at == first) {
            return std::nullopt;
        }
        return DigitRun{.Value = value, .End = at};
    }
};

}  // namespace fjelmira
