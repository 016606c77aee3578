// Decoded texts are glued from a few fixed words and numbers. Gluing them with a chain of `+`
// makes a temporary string per step; Concat measures the pieces first and allocates once, and
// DecimalText keeps the digits of a number inline, so a number costs no allocation of its own.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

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

// The pieces one after the other, in one string allocated at its final size.
template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
    const std::array<std::string_view, sizeof...(Pieces)> views{std::string_view(pieces)...};
    std::size_t size = 0;
    for (const auto view : views) {
        size += view.size();
    }
    std::string text;
    text.reserve(size);
    for (const auto view : views) {
        text.append(view);
    }
    return text;
}

}  // namespace fjelmira
