#!/usr/bin/env bash
# Sets up the machine, then builds and tests every preset: native (the decoder benchmark built
# with it; scripts/bench.sh runs the optimised one), sanitize (AddressSanitizer and
# UndefinedBehaviorSanitizer) and windows (cross-compiled, tests under Wine), and fuzzes the
# decoder for a minute.
#
# The builds run one after the other, each on every core. Steps that need neither each other
# nor every core run beside them: the three configure steps together, the fuzzer (its build,
# then one core for a minute), and each preset's tests while the next preset builds. Such a
# step writes to a log, printed whole under the step's name when the run collects the step,
# so that outputs never mix.
#
# With CI=true every step runs even after a failure, ctest also writes JUnit files, and the
# end shows one line per step with its time; otherwise the first failure found stops the run.
set -uo pipefail
cd "$(dirname "$0")/.."

ci=false
case "${CI:-}" in true | 1 | yes) ci=true ;; esac

logs=build/test-run
results=()
failed=0
declare -A started_at pids

# The step's result and how long it took (to its end, or to now).
record() {
    local name=$1 status=$2 began=$3 ended=${4:-$(date +%s)}
    local took=$((ended - began))
    if [ "$status" -eq 0 ]; then
        results+=("$(printf 'ok      %-22s %4d s' "$name" "$took")")
    else
        results+=("$(printf 'FAILED  %-22s %4d s' "$name" "$took")")
        failed=1
        if [ "$ci" != true ]; then
            summary
            exit 1
        fi
    fi
}

# A step in the foreground: its output as it comes.
step() {
    local name=$1
    shift
    local began
    began=$(date +%s)
    echo
    echo "==> $name ($(date +%H:%M:%S))"
    "$@"
    record "$name" $? "$began"
}

# A step in the background, in a session of its own so that it can be stopped with everything
# it started; its output goes to its log.
begin() {
    local name=$1
    shift
    local log
    log=$(log_of "$name")
    mkdir -p "$logs"
    rm -f "$log.ended"
    started_at[$name]=$(date +%s)
    setsid --wait bash -c '"$@"; status=$?; date +%s >"$0"; exit $status' "$log.ended" "$@" \
        </dev/null >"$log" 2>&1 &
    pids[$name]=$!
}

# Waits for a background step, then prints its output.
collect() {
    local name=$1
    local status log
    log=$(log_of "$name")
    wait "${pids[$name]}"
    status=$?
    unset "pids[$name]"
    echo
    echo "==> $name ($(date -d "@${started_at[$name]}" +%H:%M:%S), beside other steps)"
    cat "$log"
    record "$name" "$status" "${started_at[$name]}" "$(cat "$log.ended" 2>/dev/null)"
}

log_of() {
    echo "$logs/${1//[^A-Za-z0-9]/-}.log"
}

# On the way out (a failure, or an interrupt), the background steps still running stop.
stop_background() {
    local name
    for name in "${!pids[@]}"; do
        kill -- "-${pids[$name]}" 2>/dev/null
    done
}
trap stop_background EXIT
trap 'exit 130' INT TERM

summary() {
    echo
    echo "==> summary"
    printf '  %s\n' "${results[@]}"
}

run_started=$(date +%s)
step setup scripts/setup-debian.sh

# The tests asked for by name, so that a missing GoogleTest, Python or Wine fails the configure
# step instead of leaving them out.
for preset in windows sanitize native; do
    options=(-DFJELMIRA_TESTS=ON -DFJELMIRA_WERROR=ON)
    if [ "$preset" = native ]; then
        options+=(-DFJELMIRA_BENCHMARK=ON)
    fi
    begin "$preset: configure" cmake --preset "$preset" "${options[@]}"
done
for preset in windows sanitize native; do
    collect "$preset: configure"
done

# A bounded fuzz run joins the steps when the project has one: its build, then a minute on one
# core. It starts after the configure steps, which would wait on its compilers.
if [ -x scripts/fuzz.sh ]; then
    begin fuzz scripts/fuzz.sh
fi

# Each preset's tests run while the next one builds: the longest first (Wine's), the shortest
# last.
for preset in windows sanitize native; do
    step "$preset: build" cmake --build --preset "$preset"
    junit=()
    if [ "$ci" = true ]; then
        junit=(--output-junit "$PWD/build/$preset/junit.xml")
    fi
    begin "$preset: test" ctest --preset "$preset" "${junit[@]}"
done

for name in "windows: test" "sanitize: test" "native: test" fuzz; do
    if [ -n "${pids[$name]:-}" ]; then
        collect "$name"
    fi
done

summary
echo "  total $(($(date +%s) - run_started)) s"
exit "$failed"
