// Numbers for people to read: rounded half to even, decimal comma, at most four decimals.
#pragma once

#include <string>

namespace fjelmira {

class Formatting {
  public:
    Formatting() = delete;

    // value rounded to digits decimals (0 to 15; others throw std::out_of_range) and written
    // with a decimal comma, no trailing zeros, no grouping and never an exponent:
    // 59.94 -> "59,94", 60.0 -> "60", 0.125 with 2 digits -> "0,12".
    static std::string Number(double value, int digits);

    // value rounded to digits decimals (0 to 15; others throw std::out_of_range), ties to the
    // even neighbour, in double precision. Magnitudes of 1e16 and above are returned unchanged.
    static double Round(double value, int digits);
};

}  // namespace fjelmira
