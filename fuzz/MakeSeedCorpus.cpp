// Writes the fuzzer's seed corpus: well-formed EDIDs of every kind and a few broken ones.
// Usage: make_seed_corpus <folder>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "support/RichEdids.h"

namespace {

using fjelmira::testing::Bytes;
using fjelmira::testing::CtaBlockBuilder;
using fjelmira::testing::EdidBuilder;

// Each pair is a file name and the bytes written under it in the folder. The well-formed seeds
// cover a base block alone, a bare builder's output, CTA-861, DisplayID 2.0 and 1.3, and four
// blocks led by a block map tag.
std::vector<std::pair<std::string, Bytes>> Seeds() {
    using namespace fjelmira::testing;
    // Cutting the 256-byte record to 200 bytes leaves the CTA block only partly present, so the
    // decoder's walk over the extension blocks has to stop short.
    Bytes truncated = RichCtaEdid();
    truncated.resize(200);
    // A detailed timing offset of 0xFF points past the end of any 128-byte block.
    Bytes lyingCta =
        FullHdMonitorBase()
            .Extension(CtaBlockBuilder().Raw({0xFF, 0x3F, 0x1F}).DtdOffset(0xFF).Build())
            .Build();
    return {
        {"base-only.bin", FullHdMonitorBase().Build()},
        {"empty-base.bin", EdidBuilder().Build()},
        {"cta.bin", RichCtaEdid()},
        {"displayid-2.0.bin", DisplayId20Edid()},
        {"displayid-1.3.bin", FullHdMonitorBase().Extension(DisplayId13Block()).Build()},
        {"four-blocks.bin", FullHdMonitorBase()
                                .Extension(Block{0xF0})
                                .Extension(RichCtaBlock())
                                .Extension(DisplayId13Block())
                                .Build()},
        {"truncated.bin", truncated},
        {"lying-cta.bin", lyingCta},
        {"bad-checksum.bin",
         FullHdMonitorBase().KeepBaseChecksum().Extension(RichCtaBlock()).Build()},
    };
}

}  // namespace

int main(int argc, char** argv) {
    // A missing or extra argument gets the usage line and exit status 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seed_corpus <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    fjelmira::platform::CreateDirectories(folder);
    for (const auto& [name, bytes] : Seeds()) {
        fjelmira::platform::WriteWholeFile(fjelmira::platform::JoinPath(folder, name), bytes);
    }
    return 0;
}
