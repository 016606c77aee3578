#!/usr/bin/env bash
# Installs everything the build and the tests need on a fresh Debian 12 or Ubuntu machine:
# the native tool chain and GoogleTest, the MinGW-w64 cross compiler and Wine for the Windows
# program (with tmux, a real console for it), clang with libFuzzer, Google Benchmark, and
# Chromium for the HTML report's test. Safe to run again: when every package is already there
# it changes nothing and needs no network.
set -euo pipefail

packages=(
    cmake ninja-build g++ python3
    libgtest-dev libgmock-dev googletest        # googletest: the sources in /usr/src/googletest
    g++-mingw-w64-x86-64-posix wine wine64
    tmux                                        # a real console for the run without arguments
    clang libbenchmark-dev
    chromium                                    # loads the HTML report in the browser test
)

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

missing() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$package"
        fi
    done
}

# libFuzzer comes with clang's runtime libraries: Debian 12's clang 14 keeps them in the
# versioned package, newer releases in the unversioned one, and older Ubuntu releases ship them
# with clang itself (then neither package exists and nothing more is needed).
fuzzer_runtime=libclang-rt-14-dev
if [ -n "$(missing "${packages[@]}" "$fuzzer_runtime")" ]; then
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q
    runtime=()
    for candidate in libclang-rt-14-dev libclang-rt-dev; do
        if apt-cache show "$candidate" >/dev/null 2>&1; then
            runtime=("$candidate")
            break
        fi
    done
    mapfile -t wanted < <(missing "${packages[@]}" "${runtime[@]}")
    if [ "${#wanted[@]}" -gt 0 ]; then
        "${sudo[@]}" apt-get install -y -q --no-install-recommends "${wanted[@]}"
    fi
fi
echo "setup: every package is installed"
