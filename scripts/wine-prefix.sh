#!/bin/sh
# Creates the Wine prefix that the Windows build's tests run in, once; later calls return at once.
# Run it with the environment of those tests (cmake/Wine.cmake): it names the prefix, inside the
# build folder, so that a developer's own ~/.wine is never touched, and says how Wine starts.
set -eu

if [ -z "${WINEPREFIX:-}" ]; then
    echo "wine-prefix.sh: WINEPREFIX is not set; run it through ctest (cmake/Wine.cmake)" >&2
    exit 2
fi

ready="$WINEPREFIX/.fjelmira-ready"
if [ -f "$ready" ]; then
    exit 0
fi

mkdir -p "$WINEPREFIX"
log="$WINEPREFIX/../wine-prefix.log"
echo "Creating the Wine prefix in $WINEPREFIX (10-20 s, once)"
if ! timeout --kill-after=10 180 wineboot --init >"$log" 2>&1 ||
    ! timeout --kill-after=10 120 wineserver -w >>"$log" 2>&1; then
    echo "wine-prefix.sh: creating the prefix failed; see $log" >&2
    tail -n 20 "$log" >&2
    exit 1
fi
touch "$ready"
