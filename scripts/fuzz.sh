#!/usr/bin/env bash
# Builds the libFuzzer target and fuzzes the decoder for a bounded time (default 60 s).
# Any crash, sanitizer report, timeout or unexpected exception fails the run.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target edid_parser_fuzzer make_seed_corpus

build=build/fuzz
rm -rf "$build/seeds"
"$build/fuzz/make_seed_corpus" "$build/seeds"
mkdir -p "$build/corpus" "$build/findings"

echo "Fuzzing the EDID decoder for ${seconds} s"
"$build/fuzz/edid_parser_fuzzer" \
    -max_total_time="$seconds" -max_len=1024 -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/" \
    "$build/corpus" "$build/seeds"
