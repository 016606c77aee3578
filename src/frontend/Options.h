// The parsed command line.
#pragma once

#include <optional>
#include <string>

namespace fjelmira {

// Every flag starts false and every text empty; ApplyDefaults may then switch on Report, Open and
// Pause, and NoOpen and NoPause clear Open and Pause.
struct Options {
    std::optional<std::string> Html;
    std::optional<std::string> OutDir;
    std::optional<std::string> Path;
    bool Help = false;
    bool Json = false;
    bool Raw = false;
    bool All = false;
    bool NoLogo = false;
    bool Open = false;
    bool Pause = false;
    bool Report = false;
    bool NoOpen = false;
    bool NoPause = false;
};

}  // namespace fjelmira
