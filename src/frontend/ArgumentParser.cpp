// The command line. Options match whole and without regard to ASCII letter case; anything else
// is a file to decode when it names one, or else an unrecognised option that brings up the help.
#include <optional>

#include "decoding/AsciiCase.h"
#include "frontend/Program.h"
#include "platform/Files.h"

namespace fjelmira {

namespace {

// The option's field, or null for an option that takes no value.
std::optional<std::string>* ValueField(const std::string& option, Options& options) {
    if (option == "--html") {
        return &options.Html;
    }
    if (option == "--out-dir") {
        return &options.OutDir;
    }
    if (option == "--path") {
        return &options.Path;
    }
    return nullptr;
}

// Sets the flag of a flag option; false when option is none.
bool ApplyFlag(const std::string& option, Options& options) {
    if (option == "--help" || option == "-h" || option == "/?") {
        options.Help = true;
    } else if (option == "--json") {
        options.Json = true;
    } else if (option == "--raw") {
        options.Raw = true;
    } else if (option == "--all") {
        options.All = true;
    } else if (option == "--no-logo") {
        options.NoLogo = true;
    } else if (option == "--open") {
        options.Open = true;
    } else if (option == "--pause") {
        options.Pause = true;
    } else if (option == "--report") {
        options.Report = true;
        options.Open = true;
    } else if (option == "--no-open") {
        options.NoOpen = true;
    } else if (option == "--no-pause") {
        options.NoPause = true;
    } else {
        return false;
    }
    return true;
}

bool IsBareFileName(const std::string& argument, const Options& options) {
    return !argument.starts_with('-') && !options.Path && platform::FileExists(argument);
}

}  // namespace

Options Program::ParseArgs(std::span<const std::string> args, platform::Console& console) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        const std::string option = ToLowerAscii(argument);
        if (std::optional<std::string>* field = ValueField(option, options)) {
            // The value is taken as typed, even when it looks like an option.
            if (i + 1 < args.size()) {
                *field = args[++i];
            } else {
                field->reset();
            }
        } else if (!ApplyFlag(option, options)) {
            if (IsBareFileName(argument, options)) {
                options.Path = argument;
            } else {
                console.WriteErrorLine("Ukjent valg: " + argument);
                options.Help = true;
            }
        }
    }
    return options;
}

}  // namespace fjelmira
