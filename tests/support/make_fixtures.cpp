// Writes the EDID files that the end-to-end tests and the README's demo run decode.
// Usage: make_fixtures <folder>
#include <cstdio>
#include <string>

#include "platform/Files.h"
#include "support/EdidBuilder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fixtures <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    fjelmira::platform::CreateDirectories(folder);
    const auto sample = fjelmira::testing::EdidBuilder().Manufacturer("TVK").Build();
    fjelmira::platform::WriteWholeFile(fjelmira::platform::JoinPath(folder, "sample.bin"), sample);
    return 0;
}
