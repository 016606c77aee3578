/*
 * Builds the --help text. A title line made from the product name, version and maker is followed
 * by fixed Norwegian usage lines for each option. All lines are joined with bare line feeds into
 * one string, with no break after the last line.
 */
#include <array>

#include "frontend/Program.h"
#include "htmlreport/ProductInfo.h"

namespace fjelmira {

std::string Program::HelpText() {
    const std::string title = std::string(product::Name) + " v" + std::string(product::Version) +
                              " - " + std::string(product::Maker);
    // The array's size must match the number of lines: extra lines fail to compile, and missing
    // ones become empty views that print as blank lines. The views into title stay valid because
    // title lives until the function returns.
    const std::array<std::string_view, 19> lines = {
        title,
        "",
        "Leser og tolker EDID fra tilkoblede skjermer (base-EDID, CTA-861 og DisplayID).",
        "",
        "  Torvelund-EDID.exe [valg]",
        "",
        "  --html <fil>      Skriv HTML-rapport til denne filen",
        "  --report          Skriv HTML-rapport ved siden av exe-en og åpne den",
        "  --out-dir <mappe> Lagre rå EDID som .bin per skjerm",
        "  --path <fil>      Tolk en lagret .bin-fil i stedet for tilkoblede skjermer",
        "  --json            Skriv resultatet som JSON til stdout",
        "  --raw             Vis hex-dump i konsollen",
        "  --all             Ta med skjermer som ikke er tilkoblet nå",
        "  --no-logo         Ikke vis logo-banneret",
        "  --open / --no-open  Åpne (eller ikke åpne) rapporten i nettleser",
        "  --pause / --no-pause  Vent (eller ikke vent) på tastetrykk til slutt",
        "  -h, --help        Vis denne hjelpen",
        "",
        "Uten argumenter: viser rapport i konsollen, lagrer HTML ved siden av exe-en og åpner den.",
    };
    // Bare line feeds inside: the one line write that prints the text adds the console's own
    // line break after the last line only.
    std::string text(lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        text += '\n';
        text += lines[i];
    }
    // A 19-line array gives 18 line feeds.
    return text;
}

}  // namespace fjelmira
