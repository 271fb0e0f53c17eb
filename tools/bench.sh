#!/usr/bin/env bash
# Installs what the game needs, builds it optimised with the benchmarks, and runs them all.
# Arguments go to Google Benchmark, e.g. `tools/bench.sh --benchmark_filter=Pref`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCRICKET_TESTS=OFF -DCRICKET_BENCH=ON >/dev/null
cmake --build "$build" --target cricket_bench -j "$(nproc)"
exec "$build/bench/cricket_bench" "$@"
