/*
 * Pins the exact text Program::HelpText returns: every line, every blank line and the column
 * alignment of the options. The lines are joined by line feeds only, with none after the last
 * line; the run adds that final line feed when it writes the text.
 */
#include <gtest/gtest.h>

#include "frontend/Program.h"

namespace fjelmira {
namespace {

TEST(HelpText, NineteenLinesJoinedByBareLineFeeds) {
    // Any change to an option's wording or padding must be copied here byte for byte.
    EXPECT_EQ(
        Program::HelpText(),
        "Fjelmira v1.0 - Torvelund Kretsverk\n"
        "\n"
        "Leser og tolker EDID fra tilkoblede skjermer (base-EDID, CTA-861 og DisplayID).\n"
        "\n"
        "  Torvelund-EDID.exe [valg]\n"
        "\n"
        "  --html <fil>      Skriv HTML-rapport til denne filen\n"
        "  --report          Skriv HTML-rapport ved siden av exe-en og åpne den\n"
        "  --out-dir <mappe> Lagre rå EDID som .bin per skjerm\n"
        "  --path <fil>      Tolk en lagret .bin-fil i stedet for tilkoblede skjermer\n"
        "  --json            Skriv resultatet som JSON til stdout\n"
        "  --raw             Vis hex-dump i konsollen\n"
        "  --all             Ta med skjermer som ikke er tilkoblet nå\n"
        "  --no-logo         Ikke vis logo-banneret\n"
        "  --open / --no-open  Åpne (eller ikke åpne) rapporten i nettleser\n"
        "  --pause / --no-pause  Vent (eller ikke vent) på tastetrykk til slutt\n"
        "  -h, --help        Vis denne hjelpen\n"
        "\n"
        "Uten argumenter: viser rapport i konsollen, lagrer HTML ved siden av exe-en og åpner "
        "den.");
}

}  // namespace
}  // namespace fjelmira
