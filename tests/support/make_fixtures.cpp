// Writes the EDID files that the end-to-end tests and the demo run decode.
// Usage: make_fixtures <folder>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/Files.h"
#include "support/EdidBuilder.h"
#include "support/Fixtures.h"

namespace {

// Pairs an output file name with the function that builds its bytes; main calls each Make once per
// run.
struct Fixture {
    const char* FileName;
    fjelmira::testing::Bytes (*Make)();
};

// Files are written in this order, so a failure partway leaves the earlier ones on disk.
constexpr Fixture kFixtures[] = {
    {"sample.bin", fjelmira::testing::fixtures::Sample},
    {"named.bin", fjelmira::testing::fixtures::Named},
    {"short.bin", fjelmira::testing::fixtures::Short},
    {"badsum.bin", fjelmira::testing::fixtures::BadChecksum},
    {"cta.bin", fjelmira::testing::fixtures::Cta},
    {"displayid13.bin", fjelmira::testing::fixtures::DisplayId13},
    {"displayid20.bin", fjelmira::testing::fixtures::DisplayId20},
};

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits with 2, apart from the 1 used for a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fixtures <folder>\n");
        return 2;
    }
    // Any std::exception from creating the folder or writing a file ends the run here with its
    // message and exit code 1.
    try {
        const std::string folder = argv[1];
        fjelmira::platform::CreateDirectories(folder);
        for (const auto& fixture : kFixtures) {
            fjelmira::platform::WriteWholeFile(
                fjelmira::platform::JoinPath(folder, fixture.FileName), fixture.Make());
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_fixtures: %s\n", failure.what());
        return 1;
    }
    return 0;
}
