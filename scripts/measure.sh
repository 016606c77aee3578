#!/usr/bin/env bash
# Measures what keeps the program lean: the size of the static Windows executable and the DLLs
# it imports, and how long the static native release program takes for one file compared with
# starting /bin/true. Builds what it needs. Not a test: the numbers depend on the machine.
#
# Usage: scripts/measure.sh [RUNS]     (RUNS per program, default 300)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-300}"
jobs=3

echo "Building the Windows executable, the release program and the fixtures ..."
cmake --preset windows >/dev/null
cmake --build --preset windows -j"$jobs" --target Torvelund-EDID >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs" --target Torvelund-EDID >/dev/null
cmake --preset native -DFJELMIRA_TESTS=ON >/dev/null
cmake --build --preset native -j"$jobs" --target make_fixtures >/dev/null

work=build/release/measure
mkdir -p "$work"
build/native/tests/make_fixtures "$work/fixtures"
cc -O2 -Wall -Wextra -o "$work/startbench" scripts/measure/startbench.c

exe=build/windows/Torvelund-EDID.exe
echo
awk -v bytes="$(stat -c %s "$exe")" -v name="$exe" \
    'BEGIN { printf "%s: %.1f KiB (goal: at most 640 KiB)\n", name, bytes / 1024 }'
echo "Imported DLLs (goal: Windows' own only):"
x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print "  " $3 }'

program=build/release/Torvelund-EDID
edid="$work/fixtures/sample.bin"
echo
echo "$program: $(file -b "$program" | cut -d, -f1-4)"
echo "Start to end of $runs runs each, interleaved, output to /dev/null (goal: at most 1.15x):"
"$work/startbench" "$runs" \
    -- /bin/true \
    -- "$program" --json --path "$edid" \
    -- "$program" --no-logo --path "$edid"
