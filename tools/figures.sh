#!/usr/bin/env bash
# How well the drawn players meet the ball, over a seeded practice innings batted by the bot:
# the bat face's centre to the ball at the strike of each graded shot (the trace's shot
# "contact_cm") and a fielder's hand to the ball as he takes it ("gather" "hand_cm").
#   FIGURES_BALLS  deliveries (default 800)
#   FIGURES_SEED   seed (default 1)
#   FIGURES_SKILL  bot skill (default 0.7)
#   FIGURES_ARGS   more options for the run, e.g. "--bowling varied" (default none)
#   BENCH_BUILD    build folder (default build/bench)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BENCH_BUILD:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCRICKET_TESTS=OFF -DCRICKET_BENCH=ON >/dev/null
cmake --build "$build" --target cricket >/dev/null
out="$(mktemp -d "${TMPDIR:-/tmp}/cricket-figures-XXXXXX")"
trap 'rm -rf "$out"' EXIT
export XDG_DATA_HOME="$out/data" SDL_AUDIODRIVER=dummy
# shellcheck disable=SC2086
"$build/app/cricket" --headless --bot "${FIGURES_SKILL:-0.7}" --seed "${FIGURES_SEED:-1}" \
    --balls "${FIGURES_BALLS:-800}" --fast ${FIGURES_ARGS:-} --trace "$out/trace.jsonl" 2>"$out/run.log"
# Median, 95th percentile and largest of the numbers on standard input.
stats() {
    sort -g | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "none"; exit }
        p = int(NR * 0.95 + 0.999); if (p > NR) p = NR
        printf "%d measured, median %.1f cm, 95th percentile %.1f cm, largest %.1f cm\n", NR, v[int((NR + 1) / 2)], v[p], v[NR] }'
}
echo "$(grep -c '"ev":"delivery"' "$out/trace.jsonl") deliveries"
printf 'bat face to ball at the strike of a graded shot: '
grep '"ev":"shot"' "$out/trace.jsonl" | grep -o '"contact_cm":[0-9.]*' | cut -d: -f2 | stats
printf 'hand to ball as a fielder takes it:              '
grep '"ev":"gather"' "$out/trace.jsonl" | grep -o '"hand_cm":[0-9.]*' | cut -d: -f2 | stats
