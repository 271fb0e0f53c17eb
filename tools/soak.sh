#!/usr/bin/env bash
# Plays 10,000 bot deliveries (or the number given) in one process under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, on the test build, and checks that objects,
# delayed calls, timed sequences, simulated bodies and the heap stay flat from ball to ball.
# The test suite runs a shorter soak of the same test. About 25 minutes on one core.
#   bash tools/soak.sh [DELIVERIES]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
build="${SOAK_BUILD:-$root/build/test}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRICKET_SANITIZE=ON >/dev/null
cmake --build "$build" --target cricket_tests -j "$(nproc)"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export CRICKET_SOAK_BALLS="${1:-10000}"
exec "$build/tests/cricket_tests" --gtest_filter='Soak.*'
