#!/usr/bin/env bash
# Builds the optimised decoder benchmark and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target decode_benchmark
build/release/bench/decode_benchmark "$@"
