#!/usr/bin/env bash
# Plays a seeded practice innings with the batting bot and prints the grade x band table of
# how its deliveries ended (bench/outcomes). Run it before and after a physics change: the
# table keeps its shape when the batting has not changed.
#   OUTCOME_BALLS  deliveries (default 800)
#   OUTCOME_SEED   seed (default 1)
#   OUTCOME_SKILL  bot skill (default 0.7)
#   OUTCOME_ARGS   more options for the run, e.g. "--bowler leg_spin" (default none)
#   BENCH_BUILD    build folder (default build/bench)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BENCH_BUILD:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCRICKET_TESTS=OFF -DCRICKET_BENCH=ON >/dev/null
cmake --build "$build" --target cricket outcome_table >/dev/null
out="$(mktemp -d "${TMPDIR:-/tmp}/cricket-outcomes-XXXXXX")"
trap 'rm -rf "$out"' EXIT
export XDG_DATA_HOME="$out/data" SDL_AUDIODRIVER=dummy
"$build/app/cricket" --headless --bot "${OUTCOME_SKILL:-0.7}" --seed "${OUTCOME_SEED:-1}" \
    --balls "${OUTCOME_BALLS:-800}" --fast ${OUTCOME_ARGS:-} --trace "$out/trace.jsonl" 2>"$out/run.log"
"$build/bench/outcome_table" "$out/trace.jsonl"
