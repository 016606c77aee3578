#include "decoding/NumberReading.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <system_error>

#include "decoding/Utf8Reading.h"

namespace fjelmira {

namespace {

bool IsAsciiWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimAsciiWhiteSpace(std::string_view text) {
    while (!text.empty() && IsAsciiWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsAsciiWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Which end of the double range a number that from_chars found out of range lies beyond: true
// when its first significant digit stands at 10^0 or above (too large), false when below.
bool IsTooLarge(std::string_view mantissa, int exponent) {
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        return static_cast<int>(whole.size() - firstWhole) - 1 + exponent >= 0;
    }
    if (point == std::string_view::npos) {
        return false;
    }
    const std::size_t firstFraction = mantissa.substr(point + 1).find_first_not_of('0');
    if (firstFraction == std::string_view::npos) {
        return false;
    }
    return -static_cast<int>(firstFraction) - 1 + exponent >= 0;
}

}  // namespace

std::optional<int> NumberReading::Integer(std::string_view text) {
    // Plain digits, the form of every number in a decoded text: no trimming, sign or overflow.
    if (const auto plain = ShortDigitRun(text, 0); plain && plain->End == text.size()) {
        return plain->Value;
    }
    text = TrimAsciiWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    constexpr long long kLargestMagnitude = 2147483648LL;  // of -2^31
    long long magnitude = 0;
    for (const char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kLargestMagnitude) {
            return std::nullopt;
        }
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value >= kLargestMagnitude) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<double> NumberReading::Decimal(std::string_view text) {
    text = TrimAsciiWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Check the form by hand: from_chars would also take "inf", "nan" and a second sign.
    std::size_t at = 0;
    std::size_t mantissaDigits = 0;
    std::uint64_t whole = 0;
    while (at < text.size() && IsDigit(text[at])) {
        whole = whole * 10 + static_cast<std::uint64_t>(text[at] - '0');
        ++at;
        ++mantissaDigits;
    }
    // Plain digits, as in every mode text: exact in a double, no need for the full reading.
    constexpr std::size_t kExactDigits = 15;
    if (at == text.size() && mantissaDigits > 0 && mantissaDigits <= kExactDigits) {
        const auto value = static_cast<double>(whole);
        return negative ? -value : value;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    const std::string_view mantissa = text.substr(0, at);
    int exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negativeExponent = text[at] == '-';
            ++at;
        }
        const std::size_t exponentStart = at;
        while (at < text.size() && IsDigit(text[at])) {
            // Saturates: only the side of the range matters once it is this large.
            if (exponent < 100000) {
                exponent = exponent * 10 + (text[at] - '0');
            }
            ++at;
        }
        if (at == exponentStart) {
            return std::nullopt;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }

    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (IsTooLarge(mantissa, exponent)) {
            return std::nullopt;
        }
        value = 0;
    } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string_view NumberReading::TrimUnicodeWhiteSpace(std::string_view text) {
    // One pass from the front: UTF-8 read backwards could not tell where an ill-formed
    // sequence starts, and these texts are short.
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = ReadUtf8Character(text, at);
        if (!IsUnicodeWhiteSpace(c.CodePoint)) {
            begin = std::min(begin, at);
            end = at + c.Length;
        }
        at += c.Length;
    }
    return text.substr(begin, begin < end ? end - begin : 0);
}

}  // namespace fjelmira
