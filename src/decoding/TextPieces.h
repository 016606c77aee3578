// Decoded texts are glued from a few fixed words and numbers. Gluing them with a chain of `+`
// makes a temporary string per step; Concat measures the pieces first and allocates once, and
// DecimalText keeps the digits of a number inline, so a number costs no allocation of its own.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fjelmira {

// The plain decimal digits of an integer ("-" first when negative), held inline.
class DecimalText {
  public:
    explicit DecimalText(long long value) {
        const auto result = std::to_chars(digits_.data(), digits_.data() + digits_.size(), value);
        length_ = static_cast<std::size_t>(result.ptr - digits_.data());
    }

    std::string_view View() const { return {digits_.data(), length_}; }
    operator std::string_view() const { return View(); }  // NOLINT: a text piece like any other

  private:
    std::array<char, 20> digits_{};  // room for every long long, sign included
    std::size_t length_ = 0;
};

// The pieces one after the other, in one string made at its final size and then filled: no
// step-by-step growth, and no capacity check per piece.
template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
    const std::array<std::string_view, sizeof...(Pieces)> views{std::string_view(pieces)...};
    std::size_t size = 0;
    for (const auto view : views) {
        size += view.size();
    }
    std::string text(size, '\0');
    char* out = text.data();
    for (const auto view : views) {
        out = std::copy(view.begin(), view.end(), out);
    }
    return text;
}

// The items with separator between each two, made at its final size.
inline std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    if (items.empty()) {
        return {};
    }
    std::size_t size = separator.size() * (items.size() - 1);
    for (const auto& item : items) {
        size += item.size();
    }
    std::string joined;
    joined.reserve(size);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += items[i];
    }
    return joined;
}

// The plain decimal digits of a value, with zeros in front up to width digits: (7, 2) is "07".
inline std::string ZeroPadded(int value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

// The words the reports show for a flag and for a check.
inline std::string YesNo(bool value) {
    return value ? "ja" : "nei";
}
inline std::string OkOrFail(bool ok) {
    return ok ? "OK" : "FEIL";
}

}  // namespace fjelmira
