// The start banner: a fjord-side peak in ASCII with the maker's name and the product beside it.
#include <array>

#include "frontend/Program.h"
#include "frontend/TextLayout.h"
#include "htmlreport/ProductInfo.h"

namespace fjelmira {

namespace {

using platform::ConsoleColor;

// The logo is 30 columns wide; the text beside it starts in column 31.
constexpr std::size_t kLogoWidth = 30;

// Pairs a line of text with its colour; the text goes to the right of one logo row. An empty Text
// still ends that row, because WriteLineColored writes the line break.
struct BannerText {
    std::string Text;
    ConsoleColor Color;
};

// Returns one entry per logo row, counting from the top, so rows 0, 1 and 4 are blank. The rule is
// 29 box-drawing characters: one column each, but three bytes each in UTF-8.
std::array<BannerText, 9> BannerTexts() {
    std::string rule;
    for (int i = 0; i < 29; ++i) {
        rule += "\u2500";
    }
    return {{
        {"", ConsoleColor::DarkGray},
        {"", ConsoleColor::DarkGray},
        {"T O R V E L U N D", ConsoleColor::White},
        {"K R E T S V E R K", ConsoleColor::Gray},
        {"", ConsoleColor::DarkGray},
        {rule, ConsoleColor::DarkGray},
        {std::string(product::Name) + " v" + std::string(product::Version), ConsoleColor::Cyan},
        {"Leser EDID fra tilkoblede skjermer", ConsoleColor::DarkGray},
        {std::string(product::WebAddress), ConsoleColor::DarkGray},
    }};
}

}  // namespace

// A function-local static, built once on the first call and returned by reference, so repeated
// calls share one vector.
const std::vector<std::string>& Program::LogoLines() {
    static const std::vector<std::string> lines = {
        R"(        A)",
        R"(       /^\ /\)",
        R"(      /   \^^\)",
        R"(     /  .  \  \_)",
        R"(     |      \   \_   /\___)",
        R"(     | /\    \    \_/  \  \)",
        R"(     |/  \    \    /    \__)",
        R"(     |    \    \  /  ^ ^^ ^)",
        R"(     |~~~~~~~~~~~~~~~~~~~~~)",
        R"(      ~  ~~   ~   ~~  ~  ~~)",
        R"(        ~~  ~   ~~   ~ ~  ~)",
        R"(      ~   ~~  ~   ~  ~~  ~~)",
        R"(         ~   ~~   ~  ~   ~~)",
    };
    return lines;
}

void Program::PrintBanner(platform::Console& console) {
    console.WriteLine("");
    const std::vector<std::string>& logo = LogoLines();
    const std::array<BannerText, 9> texts = BannerTexts();
    // The logo has 13 rows and there are 9 texts. Rows 9 to 12 therefore get only the padded logo
    // and a plain line break.
    for (std::size_t i = 0; i < logo.size(); ++i) {
        // Padding every row to kLogoWidth puts each text in the same column, whatever the length
        // of its logo row.
        WriteColored(console, PadRight(logo[i], kLogoWidth), ConsoleColor::DarkGray);
        if (i < texts.size()) {
            WriteLineColored(console, texts[i].Text, texts[i].Color);
        } else {
            console.WriteLine("");
        }
    }
}

}  // namespace fjelmira
