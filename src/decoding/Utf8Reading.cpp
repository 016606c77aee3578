#include "decoding/Utf8Reading.h"

namespace fjelmira {

namespace {

// What a lead byte starts: the sequence's length, the value bits of the lead, and the range
// of the byte after it. That range shuts out overlong forms (after E0 and F0) and values above
// U+10FFFF (after F4) at the second byte already, so that such a sequence ends there.
struct LeadByte {
    std::size_t Length = 0;  // 0: the byte starts no sequence
    char32_t Bits = 0;
    unsigned SecondLow = 0x80;
    unsigned SecondHigh = 0xBF;
};

constexpr LeadByte ReadLead(unsigned lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {.Length = 2, .Bits = lead & 0x1FU};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return {.Length = 3, .Bits = lead & 0x0FU, .SecondLow = lead == 0xE0 ? 0xA0U : 0x80U};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return {.Length = 4,
                .Bits = lead & 0x07U,
                .SecondLow = lead == 0xF0 ? 0x90U : 0x80U,
                .SecondHigh = lead == 0xF4 ? 0x8FU : 0xBFU};
    }
    return {};
}

constexpr Utf8Character IllFormed(std::size_t length) {
    return {.CodePoint = kReplacementCharacter, .Length = length, .WellFormed = false};
}

constexpr bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

}  // namespace

Utf8Character ReadUtf8Character(std::string_view text, std::size_t at) {
    const auto byteAt = [text](std::size_t index) {
        return static_cast<unsigned>(static_cast<unsigned char>(text[index]));
    };
    const unsigned first = byteAt(at);
    if (first < 0x80) {
        return {.CodePoint = first, .Length = 1};
    }
    const LeadByte lead = ReadLead(first);
    if (lead.Length == 0) {
        return IllFormed(1);
    }
    char32_t codePoint = lead.Bits;
    unsigned low = lead.SecondLow;
    unsigned high = lead.SecondHigh;
    for (std::size_t i = 1; i < lead.Length; ++i) {
        if (at + i >= text.size() || byteAt(at + i) < low || byteAt(at + i) > high) {
            return IllFormed(i);
        }
        codePoint = (codePoint << 6) | (byteAt(at + i) & 0x3FU);
        low = 0x80;
        high = 0xBF;
    }
    if (IsSurrogate(codePoint)) {
        return IllFormed(lead.Length);
    }
    return {.CodePoint = codePoint, .Length = lead.Length};
}

}  // namespace fjelmira
