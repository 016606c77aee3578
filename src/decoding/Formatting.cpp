#include "decoding/Formatting.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace fjelmira {

namespace {

constexpr double kUnroundedMagnitude = 1e16;
constexpr int kMaxShownDecimals = 4;
constexpr double kTenThousandths = 1e4;
// Below this magnitude a value rounded to at most four decimals lies so close to its decimal
// (within 2e-5 of it) that its count of ten-thousandths is read off exactly by a rounding
// multiplication, and writes the same digits as the general fixed-notation path.
constexpr double kWholeTenThousandthsLimit = 1e11;

// Exact powers of ten, so no library pow can bring an error into the scaling.
constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The count of ten-thousandths written as a number: whole part, then a comma and the decimals
// up to the last non-zero one.
std::string WriteTenThousandths(long long units) {
    const bool negative = units < 0;
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(units)
                                                  : static_cast<unsigned long long>(units);
    const unsigned long long whole = magnitude / 10000;
    const unsigned long long decimals = magnitude % 10000;

    std::array<char, 32> buffer{};
    char* end = buffer.data();
    if (negative) {
        *end++ = '-';
    }
    end = std::to_chars(end, buffer.data() + buffer.size(), whole).ptr;
    if (decimals != 0) {
        *end++ = ',';
        for (unsigned long long place = 1000; place > 0; place /= 10) {
            *end++ = static_cast<char>('0' + decimals / place % 10);
        }
        while (end[-1] == '0') {
            --end;  // decimals is not 0, so the comma is never reached
        }
    }
    return std::string(buffer.data(), end);
}

// Any value, in fixed notation with at most four decimals and no trailing zeros.
std::string WriteFixed(double rounded) {
    // Fixed notation only: plain to_chars would write 100000 as 1e+05.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                      std::chars_format::fixed, kMaxShownDecimals);
    std::string text(buffer.data(), result.ptr);

    const auto point = text.find('.');
    if (point != std::string::npos) {
        auto end = text.find_last_not_of('0');
        if (end == point) {
            --end;  // every decimal is zero: drop the point too
        }
        text.erase(end + 1);
        if (end > point) {
            text[point] = ',';
        }
    }
    if (text == "-0") {
        text = "0";
    }
    return text;
}

}  // namespace

double Formatting::Round(double value, int digits) {
    if (!(std::fabs(value) < kUnroundedMagnitude)) {
        return value;
    }
    if (digits < 0 || digits > 15) {
        throw std::out_of_range("Formatting::Round: digits must lie between 0 and 15");
    }
    const double scale = kPowersOfTen[static_cast<std::size_t>(digits)];
    // nearbyint in the default rounding mode rounds ties to even.
    return std::nearbyint(value * scale) / scale;
}

std::string Formatting::Number(double value, int digits) {
    if (digits < 0 || digits > 15) {
        throw std::out_of_range("Formatting::Number: digits must lie between 0 and 15");
    }
    const double rounded = Round(value, digits);
    // Every caller's case, and the cheap one: no general floating-point printing needed.
    if (digits <= kMaxShownDecimals && std::fabs(rounded) < kWholeTenThousandthsLimit) {
        // A count that rounds to zero is written "0", never "-0".
        return WriteTenThousandths(
            static_cast<long long>(std::nearbyint(rounded * kTenThousandths)));
    }
    return WriteFixed(rounded);
}

}  // namespace fjelmira
