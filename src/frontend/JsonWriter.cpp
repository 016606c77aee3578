/*
 * Builds an indented JSON document in memory, one value at a time, keeping a stack of open arrays
 * and objects that records each one's kind and how many members it holds. Every value method first
 * calls StartValue, which writes the comma and indented new line an array element needs, or
 * nothing right after Key or at the top. Key does the same for object members and sets afterKey_
 * so that the next value is its value. A misplaced value or key, a bracket that matches nothing,
 * or taking an unclosed document throws std::logic_error.
 */
#include "frontend/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "decoding/HexText.h"
#include "decoding/Utf8Reading.h"

namespace fjelmira {

namespace {

// Each call to HexDigit gets one four-bit group, from bits 15..12 down to bits 3..0, so only the
// low 16 bits of unit are written; for 0x3C the groups are 0, 0, 3 and 12.
void AppendUnitEscape(std::string& out, char32_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += HexDigit(unit >> shift);
    }
}

void AppendEscaped(std::string& out, char32_t codePoint) {
    switch (codePoint) {
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\r':
            out += "\\r";
            return;
        case '"':
        case '&':
        case '\'':
        case '+':
        case '<':
        case '>':
        case '`':
            AppendUnitEscape(out, codePoint);
            return;
        default:
            break;
    }
    if (codePoint >= 0x20 && codePoint <= 0x7E) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x10000) {
        AppendUnitEscape(out, codePoint);
    } else {
        // Code points above 0xFFFF become a UTF-16 surrogate pair: for U+1F600 the offset is
        // 0xF600, 0xF600 >> 10 is 0x3D giving 0xD83D, and 0xF600 & 0x3FF is 0x200 giving 0xDE00.
        const char32_t offset = codePoint - 0x10000;
        AppendUnitEscape(out, 0xD800 + (offset >> 10));
        AppendUnitEscape(out, 0xDC00 + (offset & 0x3FF));
    }
}

}  // namespace

void JsonWriter::AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Character character = ReadUtf8Character(text, pos);
        AppendEscaped(out, character.CodePoint);
        pos += character.Length;
    }
    out += '"';
}

// Called after levels_ is pushed or popped, so the indent is that of the level the next text
// belongs to.
void JsonWriter::NewLine() {
    out_ += "\r\n";
    out_.append(2 * levels_.size(), ' ');
}

void JsonWriter::StartValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) {
        // At the top level, any text already in out_ means a complete value was written before.
        if (!out_.empty()) {
            throw std::logic_error("JSON: a second value at the top");
        }
        return;
    }
    Level& level = levels_.back();
    if (!level.IsArray) {
        throw std::logic_error("JSON: a value in an object needs a key");
    }
    // The post-increment leaves no comma before the first element.
    if (level.Count++ > 0) {
        out_ += ',';
    }
    NewLine();
}

void JsonWriter::Key(std::string_view key) {
    // The afterKey_ test rejects two keys in a row, which would leave the first without a value.
    if (levels_.empty() || levels_.back().IsArray || afterKey_) {
        throw std::logic_error("JSON: a key outside an object");
    }
    if (levels_.back().Count++ > 0) {
        out_ += ',';
    }
    NewLine();
    AppendQuoted(out_, key);
    out_ += ": ";
    afterKey_ = true;
}

void JsonWriter::BeginArray() {
    StartValue();
    out_ += '[';
    // Pushed after StartValue and the bracket, so the opening bracket keeps the parent's
    // indentation while the elements get one more level.
    levels_.push_back({.IsArray = true});
}

void JsonWriter::BeginObject() {
    StartValue();
    out_ += '{';
    levels_.push_back({.IsArray = false});
}

void JsonWriter::EndLevel(bool isArray, char closing) {
    // Rejecting afterKey_ keeps an object from closing on a key that has no value.
    if (levels_.empty() || levels_.back().IsArray != isArray || afterKey_) {
        throw std::logic_error("JSON: a closing bracket that closes nothing open");
    }
    const bool empty = levels_.back().Count == 0;
    // Count is read before the pop, and the pop comes before NewLine so the closing bracket lines
    // up with its parent. An empty level stays on one line as [] or {}.
    levels_.pop_back();
    if (!empty) {
        NewLine();
    }
    out_ += closing;
}

void JsonWriter::EndArray() {
    EndLevel(true, ']');
}

void JsonWriter::EndObject() {
    EndLevel(false, '}');
}

void JsonWriter::String(std::string_view text) {
    StartValue();
    AppendQuoted(out_, text);
}

void JsonWriter::Bool(bool value) {
    StartValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    StartValue();
    // 24 characters cover any int64, since the longest, INT64_MIN, takes 20 with its sign.
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out_.append(digits.data(), result.ptr);
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        // Null does its own StartValue, so leaving early here writes the comma and line only once.
        Null();
        return;
    }
    StartValue();
    // The longest fixed form of a finite double, the smallest subnormal, has 327 characters.
    std::array<char, 400> digits{};
    // Fixed format without a precision gives the shortest digits that read back the same.
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                      std::chars_format::fixed);
    out_.append(digits.data(), result.ptr);
}

void JsonWriter::Null() {
    StartValue();
    out_ += "null";
}

void JsonWriter::StringMember(std::string_view key, std::string_view value) {
    Key(key);
    String(value);
}

void JsonWriter::StringOrNullMember(std::string_view key, const std::optional<std::string>& value) {
    Key(key);
    if (value) {
        String(*value);
    } else {
        Null();
    }
}

void JsonWriter::BoolMember(std::string_view key, bool value) {
    Key(key);
    Bool(value);
}

void JsonWriter::IntegerMember(std::string_view key, std::int64_t value) {
    Key(key);
    Integer(value);
}

void JsonWriter::DoubleMember(std::string_view key, double value) {
    Key(key);
    Double(value);
}

void JsonWriter::NullMember(std::string_view key) {
    Key(key);
    Null();
}

std::string JsonWriter::TakeOutput() {
    if (!levels_.empty() || afterKey_) {
        throw std::logic_error("JSON: the document is not closed");
    }
    // Moving out_ hands the text over without copying it.
    return std::move(out_);
}

}  // namespace fjelmira
