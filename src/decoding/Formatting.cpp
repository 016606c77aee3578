#include "decoding/Formatting.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace fjelmira {

namespace {

constexpr double kUnroundedMagnitude = 1e16;
constexpr int kMaxShownDecimals = 4;

}  // namespace

double Formatting::Round(double value, int digits) {
    if (!(std::fabs(value) < kUnroundedMagnitude)) {
        return value;
    }
    const double scale = std::pow(10.0, digits);  // exact for 0..15 digits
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
