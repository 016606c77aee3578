#!/usr/bin/env bash
# Sets up the machine, builds the program for Linux and runs it on the bundled sample EDID
# (a made-up Torvelund Kretsverk monitor), so no monitor is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh
cmake --preset native -DFJELMIRA_TESTS=ON >/dev/null
cmake --build --preset native --target Torvelund-EDID make_fixtures
build/native/tests/make_fixtures build/native/demo
echo
build/native/Torvelund-EDID --no-pause --path build/native/demo/sample.bin
