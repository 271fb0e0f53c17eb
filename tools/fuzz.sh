#!/usr/bin/env bash
# Fuzzes the JSON readers (remote values, game switches, device advert settings) with
# libFuzzer for a while: `tools/fuzz.sh [SECONDS]` (60 by default). Needs clang; builds
# the target in build/release. Inputs that break a reader are kept in build/fuzz/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target json_readers_fuzz
out="$root/build/fuzz"
mkdir -p "$out/corpus"
exec "$build/tests/fuzz/json-readers-fuzz" -max_total_time="$seconds" -max_len=8192 -artifact_prefix="$out/" \
  "$out/corpus" "$root/tests/data/fuzz/json-readers"
