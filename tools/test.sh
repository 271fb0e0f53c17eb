#!/usr/bin/env bash
# Installs what the game needs, builds it with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite.
# Arguments go to ctest, e.g. `tools/test.sh -R Sequence`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
build="$root/build/test"
# Light optimisation and line-table debug information: the sanitizers' reports keep their
# file and line, and the build takes about a third less time than a full -O2 -g build.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRICKET_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" >/dev/null
cmake --build "$build" -j "$(nproc)"
# No display and no sound device are needed; tests that open a window use the offscreen driver.
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
