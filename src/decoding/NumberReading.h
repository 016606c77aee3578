// Locale-free readings of the numbers inside decoded mode texts ("1920x1080 @ 60 Hz").
#pragma once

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
};

}  // namespace fjelmira
