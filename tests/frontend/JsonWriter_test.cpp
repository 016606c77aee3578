// The JSON writer on its own: escaping of every kind of text, number forms, and the layout of
// nested and empty containers. Expected texts are written out by hand, CR LF included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "frontend/JsonWriter.h"

namespace fjelmira {
namespace {

// Writes one string as the whole document, so with no container around it the output is just the
// quoted, escaped text.
std::string AsJsonString(std::string_view text) {
    JsonWriter writer;
    writer.String(text);
    return writer.TakeOutput();
}

// One row of the escaping table. Name also becomes the gtest case name, so it may hold only
// letters, digits and underscores.
struct EscapeCase {
    const char* Name;
    std::string_view Text;
    std::string_view Expected;  // with its quotation marks
};

// Lets gtest print a failing case by its name instead of as a byte dump of the struct.
void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.Name;
}

using namespace std::string_view_literals;

const EscapeCase kEscapeCases[] = {
    {.Name = "PrintableAsciiAsItIs",
     .Text = "Fjell 27: 1920x1080 @ 60 Hz (a/b) ~!#$%*,-.;=?[]^_{|}",
     .Expected = R"("Fjell 27: 1920x1080 @ 60 Hz (a/b) ~!#$%*,-.;=?[]^_{|}")"},
    {.Name = "NorwegianLetters",
     .Text = "Støtter åpen Æ",
     .Expected = R"("St\u00F8tter \u00E5pen \u00C6")"},
    {.Name = "SuperscriptTwoAndSolidus", .Text = "cd/m²", .Expected = R"("cd/m\u00B2")"},
    {.Name = "PlusSign",
     .Text = "RGB 4:4:4 + YCrCb 4:2:2",
     .Expected = R"("RGB 4:4:4 \u002B YCrCb 4:2:2")"},
    {.Name = "QuotationMark", .Text = "ca. 27,2\"", .Expected = R"("ca. 27,2\u0022")"},
    {.Name = "BackslashesOfAGdiName",
     .Text = R"(\\.\DISPLAY1)",
     .Expected = R"("\\\\.\\DISPLAY1")"},
    {.Name = "MarkupAndScriptSigns",
     .Text = "<a href='x'>&`",
     .Expected = R"("\u003Ca href=\u0027x\u0027\u003E\u0026\u0060")"},
    {.Name = "NamedControls", .Text = "\b\t\n\f\r", .Expected = R"("\b\t\n\f\r")"},
    {.Name = "OtherControlsAndDelete",
     .Text = "\0\x01\x1F\x7F"sv,
     .Expected = R"("\u0000\u0001\u001F\u007F")"},
    {.Name = "BmpEdges",
     .Text = "\xC2\x80\xEF\xBF\xBF\xEF\xBF\xBD",
     .Expected = R"("\u0080\uFFFF\uFFFD")"},
    {.Name = "OutsideTheBmpAsSurrogatePair",
     .Text = "\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xF0\x90\x80\x80",
     .Expected = R"("\uD83D\uDE00 \uDBFF\uDFFF \uD800\uDC00")"},
    {.Name = "UnpairedSurrogateInUtf8",
     .Text = "a\xED\xA0\x80"
             "b\xED\xBF\xBF",
     .Expected = R"("a\uFFFDb\uFFFD")"},
    {.Name = "StrayContinuationAndImpossibleBytes",
     .Text = "\x80x\xFFy\xC0\xAF",
     .Expected = R"("\uFFFDx\uFFFDy\uFFFD\uFFFD")"},
    {.Name = "TruncatedSequenceKeepsTheNextCharacter",
     .Text = "\xE2\x82"
             "A\xC3",
     .Expected = R"("\uFFFDA\uFFFD")"},
    {.Name = "OverlongAndBeyondUnicode",
     .Text = "\xE0\x80\xAF\xF4\x90\x80\x80",
     .Expected = R"("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD")"},
    {.Name = "Empty", .Text = "", .Expected = R"("")"},
};

class JsonEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonEscapeTest, WritesPureAscii) {
    const EscapeCase& c = GetParam();
    const std::string written = AsJsonString(c.Text);
    EXPECT_EQ(written, c.Expected);
    // Checks every output byte, since a signed char makes any non-ASCII byte negative and so out
    // of range as well.
    for (const char ch : written) {
        EXPECT_TRUE(ch >= 0x20 && ch <= 0x7E) << "byte " << static_cast<int>(ch);
    }
}

// The lambda names each instance after its row's Name.
INSTANTIATE_TEST_SUITE_P(Texts, JsonEscapeTest, ::testing::ValuesIn(kEscapeCases),
                         [](const auto& param) { return std::string(param.param.Name); });

// A key passes through the same escaping as a value, and an object breaks its lines with CR LF and
// indents members by two blanks.
TEST(JsonWriterTest, KeysAreEscapedLikeValues) {
    JsonWriter writer;
    writer.BeginObject();
    writer.StringMember("a+b", "\"");
    writer.EndObject();
    EXPECT_EQ(writer.TakeOutput(), "{\r\n  \"a\\u002Bb\": \"\\u0022\"\r\n}");
}

struct NumberCase {
    double Value;
    std::string_view Expected;
};

// Doubles print in the shortest form that reads back to the same value and never in exponent form.
// 1e21 comes out as 1 followed by 21 zeros, 0.0001 comes out as written, and a whole value such as
// 60 has no decimal point.
TEST(JsonWriterTest, DoublesAreShortestRoundTripWithoutExponent) {
    const NumberCase cases[] = {
        {.Value = 60, .Expected = "60"},
        {.Value = 148.5, .Expected = "148.5"},
        {.Value = 59.94, .Expected = "59.94"},
        {.Value = 0.1, .Expected = "0.1"},
        {.Value = 100000, .Expected = "100000"},
        {.Value = 2.2, .Expected = "2.2"},
        {.Value = 1128.06, .Expected = "1128.06"},
        {.Value = 0.0001, .Expected = "0.0001"},
        {.Value = 1e21, .Expected = "1000000000000000000000"},
        {.Value = -0.5, .Expected = "-0.5"},
        {.Value = 0, .Expected = "0"},
    };
    for (const NumberCase& c : cases) {
        JsonWriter writer;
        writer.Double(c.Value);
        EXPECT_EQ(writer.TakeOutput(), c.Expected) << c.Expected;
    }
}

// Infinities and NaN have no JSON form, so each is written as null, taking the place of one
// element in the array.
TEST(JsonWriterTest, ValuesJsonCannotHoldBecomeNull) {
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        JsonWriter writer;
        writer.BeginArray();
        writer.Double(value);
        writer.EndArray();
        EXPECT_EQ(writer.TakeOutput(), "[\r\n  null\r\n]");
    }
}

TEST(JsonWriterTest, IntegersCoverBothThirtyTwoBitRanges) {
    JsonWriter writer;
    writer.BeginArray();
    writer.Integer(4294967295U);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int. The
    // expression stays int, so the minimum reaches Integer as an int.
    writer.Integer(-2147483647 - 1);
    writer.Integer(0);
    writer.EndArray();
    EXPECT_EQ(writer.TakeOutput(), "[\r\n  4294967295,\r\n  -2147483648,\r\n  0\r\n]");
}

// An empty array or object is written with its brackets together, with no line break inside, both
// at the top and when nested.
TEST(JsonWriterTest, EmptyContainersStayOnOneLine) {
    JsonWriter top;
    top.BeginArray();
    top.EndArray();
    EXPECT_EQ(top.TakeOutput(), "[]");

    JsonWriter nested;
    nested.BeginObject();
    nested.Key("list");
    nested.BeginArray();
    nested.EndArray();
    nested.Key("object");
    nested.BeginObject();
    nested.EndObject();
    nested.EndObject();
    EXPECT_EQ(nested.TakeOutput(), "{\r\n  \"list\": [],\r\n  \"object\": {}\r\n}");
}

// Each level indents two more blanks. Every member or element but the last ends with a comma
// before CR LF, and a nullopt given to StringOrNullMember comes out as null.
TEST(JsonWriterTest, NestedLayoutIndentsTwoBlanksPerLevel) {
    JsonWriter writer;
    writer.BeginArray();
    writer.BeginObject();
    writer.NullMember("device");
    writer.StringOrNullMember("name", std::nullopt);
    writer.StringOrNullMember("serial", std::string("A1"));
    writer.Key("modes");
    writer.BeginArray();
    writer.BeginObject();
    writer.IntegerMember("width", 1920);
    writer.DoubleMember("refreshHz", 59.94);
    writer.BoolMember("preferred", true);
    writer.BoolMember("interlaced", false);
    writer.EndObject();
    writer.String("x");
    writer.Null();
    writer.EndArray();
    writer.EndObject();
    writer.BeginObject();
    writer.EndObject();
    writer.EndArray();
    EXPECT_EQ(writer.TakeOutput(),
              "[\r\n"
              "  {\r\n"
              "    \"device\": null,\r\n"
              "    \"name\": null,\r\n"
              "    \"serial\": \"A1\",\r\n"
              "    \"modes\": [\r\n"
              "      {\r\n"
              "        \"width\": 1920,\r\n"
              "        \"refreshHz\": 59.94,\r\n"
              "        \"preferred\": true,\r\n"
              "        \"interlaced\": false\r\n"
              "      },\r\n"
              "      \"x\",\r\n"
              "      null\r\n"
              "    ]\r\n"
              "  },\r\n"
              "  {}\r\n"
              "]");
}

// Each misuse throws std::logic_error at the call that would make the text invalid JSON, and
// TakeOutput refuses while a container is still open.
TEST(JsonWriterTest, MisuseIsRefusedRatherThanWrittenAsInvalidJson) {
    {
        JsonWriter writer;
        writer.BeginArray();
        EXPECT_THROW(writer.TakeOutput(), std::logic_error) << "an array left open";
    }
    {
        JsonWriter writer;
        writer.BeginArray();
        EXPECT_THROW(writer.EndObject(), std::logic_error) << "closed with the wrong bracket";
    }
    {
        JsonWriter writer;
        writer.BeginObject();
        EXPECT_THROW(writer.Bool(true), std::logic_error) << "a member without a key";
    }
    {
        JsonWriter writer;
        writer.BeginArray();
        EXPECT_THROW(writer.Key("a"), std::logic_error) << "a key in an array";
    }
    {
        JsonWriter writer;
        writer.Null();
        EXPECT_THROW(writer.Null(), std::logic_error) << "two values at the top";
    }
}

}  // namespace
}  // namespace fjelmira
