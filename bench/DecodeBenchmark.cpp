// How long a full decode takes: base block alone, a TV's 256 bytes with a rich CTA-861 block,
// and 384 bytes with a DisplayID 2.0 section besides.
#include <benchmark/benchmark.h>

#include "decoding/EdidParser.h"
#include "support/RichEdids.h"

namespace {

void Decode(benchmark::State& state, const fjelmira::testing::Bytes& edid) {
    for (auto _ : state) {
        auto info = fjelmira::EdidParser::Parse(edid);
        benchmark::DoNotOptimize(info);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(edid.size()));
}

void BM_BaseBlockOnly(benchmark::State& state) {
    Decode(state, fjelmira::testing::FullHdMonitorBase().Build());
}
void BM_RichCta256(benchmark::State& state) {
    Decode(state, fjelmira::testing::RichCtaEdid());
}
void BM_DisplayId20_384(benchmark::State& state) {
    Decode(state, fjelmira::testing::DisplayId20Edid());
}

BENCHMARK(BM_BaseBlockOnly);
BENCHMARK(BM_RichCta256);
BENCHMARK(BM_DisplayId20_384);

}  // namespace

BENCHMARK_MAIN();
