#!/usr/bin/env bash
# Sets up the machine, then builds and tests every preset: native, sanitize (AddressSanitizer
# and UndefinedBehaviorSanitizer) and windows (cross-compiled, tests under Wine).
# With CI=true every step runs even after a failure, ctest also writes JUnit files, and the
# end shows one line per step; otherwise the first failure stops the run.
set -uo pipefail
cd "$(dirname "$0")/.."

ci=false
case "${CI:-}" in true | 1 | yes) ci=true ;; esac

results=()
failed=0

step() {
    local name=$1
    shift
    echo
    echo "==> $name ($(date +%H:%M:%S))"
    if "$@"; then
        results+=("ok      $name")
    else
        results+=("FAILED  $name")
        failed=1
        if [ "$ci" != true ]; then
            summary
            exit 1
        fi
    fi
}

summary() {
    echo
    echo "==> summary"
    printf '  %s\n' "${results[@]}"
}

test_preset() {
    local preset=$1
    local extra=()
    if [ "$ci" = true ]; then
        extra=(--output-junit "$PWD/build/$preset/junit.xml")
    fi
    ctest --preset "$preset" "${extra[@]}"
}

step setup scripts/setup-debian.sh
for preset in native sanitize windows; do
    # The tests asked for by name, so that a missing GoogleTest, Python or Wine fails here
    # instead of leaving them out.
    step "$preset: configure" cmake --preset "$preset" -DFJELMIRA_TESTS=ON -DFJELMIRA_WERROR=ON
    step "$preset: build" cmake --build --preset "$preset"
    step "$preset: test" test_preset "$preset"
done

# The decoder benchmark is only built here; scripts/bench.sh runs it.
step "benchmark: configure" cmake --preset release
step "benchmark: build" cmake --build --preset release --target decode_benchmark

# A bounded fuzz run joins the steps when the project has one.
if [ -x scripts/fuzz.sh ]; then
    step "fuzz" scripts/fuzz.sh
fi

summary
exit "$failed"
