// A small streaming JSON writer with one fixed form: two blanks of indentation per level,
// CR LF line breaks on every platform, and pure ASCII text. Everything outside printable ASCII,
// and the characters that could be read as markup or script (" & ' + < > `), is written as a
// \u escape, so the document can be pasted into any page or shell without harm.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fjelmira {

class JsonWriter {
  public:
    // Values: at the top, as an element of the current array, or after Key.
    void BeginArray();
    void EndArray();
    void BeginObject();
    void EndObject();
    void String(std::string_view text);
    void Bool(bool value);
    void Integer(std::int64_t value);
    // The shortest text that reads back as the same double, never with an exponent;
    // null for a value JSON cannot hold (infinity, NaN).
    void Double(double value);
    void Null();

    // A member of the current object: the key; its value is the next value written.
    void Key(std::string_view key);

    // A member with its value in one call.
    void StringMember(std::string_view key, std::string_view value);
    void StringOrNullMember(std::string_view key, const std::optional<std::string>& value);
    void BoolMember(std::string_view key, bool value);
    void IntegerMember(std::string_view key, std::int64_t value);
    void DoubleMember(std::string_view key, double value);
    void NullMember(std::string_view key);

    // The whole document, once every array and object is closed.
    std::string TakeOutput();

    // The quoted, escaped form of a text, as String writes it.
    static void AppendQuoted(std::string& out, std::string_view text);

  private:
    struct Level {
        bool IsArray = false;
        int Count = 0;
    };

    // What goes before a value: the comma after the previous one and the new line.
    void StartValue();
    void EndLevel(bool isArray, char closing);
    void NewLine();

    std::string out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

}  // namespace fjelmira
