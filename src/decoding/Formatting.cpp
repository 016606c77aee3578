#include "decoding/Formatting.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace fjelmira {

namespace {

constexpr double kUnroundedMagnitude = 1e16;
constexpr int kMaxShownDecimals = 4;

// Exact powers of ten, so no library pow can bring an error into the scaling.
constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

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

}  // namespace fjelmira
