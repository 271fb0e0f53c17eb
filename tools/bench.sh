#!/usr/bin/env bash
# Installs what the game needs, builds it optimised with the benchmarks, runs them all and
# ends with one table of the figures against their goals.
# Arguments go to the Google Benchmark suite, e.g. `tools/bench.sh --benchmark_filter=Pref`.
#   BENCH_BALLS          deliveries of the long innings for peak memory (default 1000)
#   BENCH_WINDOW_FRAMES  frames of each long windowed run (default 400)
#   BENCH_BUILD          build folder (default build/bench)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
build="${BENCH_BUILD:-$root/build/bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCRICKET_TESTS=OFF -DCRICKET_BENCH=ON >/dev/null
cmake --build "$build" --target cricket cricket_bench innings_bench run_measured bare_context -j "$(nproc)"

game="$build/app/cricket"
measure="$build/bench/run_measured"
out="$(mktemp -d "${TMPDIR:-/tmp}/cricket-bench-XXXXXX")"
trap 'rm -rf "$out"' EXIT
# Bot runs keep their save in memory; this keeps anything else off the player's save.
export XDG_DATA_HOME="$out/data"
export SDL_AUDIODRIVER=dummy
balls="${BENCH_BALLS:-1000}"
window_frames="${BENCH_WINDOW_FRAMES:-400}"

echo "== Google Benchmark suite"
"$build/bench/cricket_bench" --benchmark_out="$out/gbench.csv" --benchmark_out_format=csv "$@"

echo "== Batting-scene frames of a 60-ball bot innings, in process, on one core"
taskset -c 0 "$build/bench/innings_bench" --balls 60 --seed 1 --out "$out/frames.txt"

echo "== Five-overs bot innings, --fast"
"$measure" "$out/five.txt" "$game" --headless --bot 0.7 --seed 1 --mode FiveOversMatch --fast 2>"$out/five.log"
grep -E "First interactive|Stopped after" "$out/five.log" || true

echo "== Process load (cricket --help)"
for i in 1 2 3 4 5; do "$measure" "$out/load$i.txt" "$game" --help >/dev/null; done

echo "== Long practice innings of $balls balls, for peak memory"
"$measure" "$out/long.txt" "$game" --headless --bot 0.7 --seed 3 --balls "$balls" --fast 2>"$out/long.log"
grep -E "Stopped after" "$out/long.log" || true

windowed=0
# Under xvfb-run (Mesa's software renderer) on 2 cores at 1280x720, each run on a fresh save
# (or a bot's store), so the graphics quality is the one the game picks for this machine.
in_window() { xvfb-run -a -s '-screen 0 1280x720x24' taskset -c 0,1 "$game" "$@"; }
if command -v xvfb-run >/dev/null; then
    echo "== Windowed five-overs bot innings under xvfb-run on 2 cores ($window_frames frames)"
    if in_window --bot 0.7 --seed 1 --mode FiveOversMatch --frames "$window_frames" \
        --frame-times "$out/window.txt" 2>"$out/window.log"; then
        windowed=1
    fi
    grep -E "Window open|Window ready|Graphics quality|First interactive|Stopped after|Could not" "$out/window.log" || true
    echo "== Windowed main menu ($window_frames frames)"
    rm -rf "$XDG_DATA_HOME"
    in_window --scene MainMenu --frames "$window_frames" --frame-times "$out/menu.txt" 2>"$out/menu.log" || windowed=0
    grep -E "Graphics quality|Stopped after|Could not" "$out/menu.log" || true
    echo "== Windowed start-up, 5 runs"
    for i in 1 2 3 4 5; do
        in_window --bot 0.7 --seed 1 --mode FiveOversMatch --frames 60 2>"$out/start$i.log" || windowed=0
        grep -E "First interactive" "$out/start$i.log" || true
    done
    echo "== Whole windowed five-overs bot innings, for peak memory, and a bare GL window beside it"
    rm -rf "$XDG_DATA_HOME"
    xvfb-run -a -s '-screen 0 1280x720x24' taskset -c 0,1 "$measure" "$out/wmem.txt" "$game" --bot 0.7 --seed 1 \
        --mode FiveOversMatch --memory-report >"$out/wmem.report" 2>"$out/wmem.log" || windowed=0
    grep -E "Stopped after" "$out/wmem.log" || true
    xvfb-run -a -s '-screen 0 1280x720x24' taskset -c 0,1 "$measure" "$out/bare.txt" "$build/bench/bare_context" 100 \
        || windowed=0
    echo "== Windowed five-overs bot innings at the high preset, for what it costs ($window_frames frames)"
    in_window --bot 0.7 --seed 1 --mode FiveOversMatch --quality high --frames "$window_frames" \
        --frame-times "$out/high.txt" 2>"$out/high.log" || windowed=0
    # The recorded seeded innings at a steady 60 frames a second: its first ball is a six,
    # replayed from frame 725 until the recording's next tap skips it.
    echo "== Windowed instant replay of a recorded innings's six (1100 frames)"
    in_window --replay "$root/tests/data/replays/five-overs-seed5.jsonl" --seed 5 --mode FiveOversMatch --fps 60 \
        --replays on --frames 1100 --frame-times "$out/replay.txt" 2>"$out/replay.log" || windowed=0
    grep -E "Instant replay" "$out/replay.log" || true
fi

# --- the table ---
value() { awk -v k="$1" '$1 == k { print $2 }' "$2"; }
# A column of one benchmark's row in Google Benchmark's CSV output.
gbench() { awk -F, -v n="\"$1\"" -v c="$2" '$1 == n { print $c }' "$out/gbench.csv"; }
# Median and p99 (ms) of the frames a --frame-times file shows in a scene (the batting scene by default).
frame_stats() {
    awk -v scene="${2:-Gameplay}" 'NR > 1 && $3 == scene { print $2 }' "$1" | sort -g |
        awk '{ a[NR] = $1 } END { if (NR == 0) { print "0 0"; exit }
              m = a[int(NR * 0.5) + 1]; p = a[int(NR * 0.99) + 1]; if (p == "") p = a[NR]; print m, p }'
}
# Median and p99 (ms) of the frames drawn while an instant replay played (the log gives their span).
replay_frame_stats() {
    local spans
    spans="$(sed -n 's/.*Instant replay from frame \([0-9]*\) to frame \([0-9]*\).*/\1 \2/p' "$2" | tr '\n' ' ')"
    awk -v spans="$spans" 'BEGIN { n = split(spans, s, " ") }
        NR > 1 { for (i = 1; i < n; i += 2) if ($1 >= s[i] && $1 < s[i + 1]) { print $2; break } }' "$1" | sort -g |
        awk '{ a[NR] = $1 } END { if (NR == 0) { print "0 0 0"; exit }
              m = a[int(NR * 0.5) + 1]; p = a[int(NR * 0.99) + 1]; if (p == "") p = a[NR]; print m, p, NR }'
}
first_interactive_ms() { sed -n 's/.*First interactive frame [0-9]* after \([0-9.]*\) ms.*/\1/p' "$1" | head -1; }

load_ms="$(for i in 1 2 3 4 5; do value wall_ms "$out/load$i.txt"; done | sort -g | sed -n 3p)"
five_frames="$(sed -n 's/.*Stopped after \([0-9]*\) frames.*/\1/p' "$out/five.log")"
five_wall_ms="$(value wall_ms "$out/five.txt")"
headless_start="$(first_interactive_ms "$out/five.log")"

rows=()
row() { rows+=("$1|$2|$3|$4"); }
# ratio for a limit (measured ÷ goal) and for a floor (goal ÷ measured)
under() { awk -v m="$1" -v g="$2" 'BEGIN { printf "%.2f", m / g }'; }
over() { awk -v m="$1" -v g="$2" 'BEGIN { printf "%.2f", (m > 0 ? g / m : 999) }'; }
fmt() { awk -v v="$1" -v d="${2:-3}" 'BEGIN { printf "%.*f", d, v }'; }

f_med="$(value frame_median_ms "$out/frames.txt")"
f_p99="$(value frame_p99_ms "$out/frames.txt")"
p_med="$(value physics_median_ms "$out/frames.txt")"
row "headless batting frame, median (1 core)" "$(fmt "$f_med" 4) ms" "< 0.3 ms" "$(under "$f_med" 0.3)"
row "headless batting frame, p99 (1 core)" "$(fmt "$f_p99" 4) ms" "< 1 ms" "$(under "$f_p99" 1)"
floor="$(awk -v f="$f_med" -v p="$p_med" 'BEGIN { printf "%.2f", f / p }')"
row "frame / bare physics step (median $(fmt "$p_med" 4) ms)" "${floor}x" "< 3x" "$(under "$floor" 3)"
speed="$(awk -v n="$five_frames" -v w="$five_wall_ms" 'BEGIN { printf "%.0f", (n / 60) / (w / 1000) }')"
row "simulation speed, five-overs --fast ($five_frames frames)" "${speed}x" "> 1000x" "$(over "$speed" 1000)"
if [ "$windowed" = 1 ]; then
    quality="$(sed -n 's/.*Graphics quality \([a-z]*\) .*/\1/p' "$out/window.log" | head -1)"
    read -r w_med w_p99 < <(frame_stats "$out/window.txt")
    row "windowed batting frame, median (xvfb, 2 cores, ${quality:-?})" "$(fmt "$w_med" 2) ms" "<= 16.7 ms" "$(under "$w_med" 16.7)"
    row "windowed batting frame, p99 (xvfb, 2 cores, ${quality:-?})" "$(fmt "$w_p99" 2) ms" "<= 25 ms" "$(under "$w_p99" 25)"
    read -r m_med m_p99 < <(frame_stats "$out/menu.txt" MainMenu)
    row "windowed main-menu frame, median (xvfb, 2 cores)" "$(fmt "$m_med" 2) ms" "<= 16.7 ms" "$(under "$m_med" 16.7)"
    starts="$(for i in 1 2 3 4 5; do first_interactive_ms "$out/start$i.log"; done | sort -g | sed -n 3p)"
    w_start="$(awk -v a="$starts" -v b="$load_ms" 'BEGIN { printf "%.1f", a + b }')"
    row "start-up to first interactive frame, windowed (median of 5)" "$w_start ms" "< 300 ms" "$(under "$w_start" 300)"
    w_rss="$(awk -v k="$(value max_rss_kb "$out/wmem.txt")" 'BEGIN { printf "%.1f", k / 1024 }')"
    bare_rss="$(awk -v k="$(value max_rss_kb "$out/bare.txt")" 'BEGIN { printf "%.1f", k / 1024 }')"
    row "peak memory (max RSS), windowed five-overs innings" "$w_rss MB (floor $bare_rss MB)" "< 150 MB" "$(under "$w_rss" 150)"
    read -r r_med r_p99 r_n < <(replay_frame_stats "$out/replay.txt" "$out/replay.log")
    row "windowed instant-replay frame, median ($r_n frames, xvfb, 2 cores)" "$(fmt "$r_med" 2) ms" "<= 16.7 ms" "$(under "$r_med" 16.7)"
    row "windowed instant-replay frame, p99 (xvfb, 2 cores)" "$(fmt "$r_p99" 2) ms" "<= 25 ms" "$(under "$r_p99" 25)"
    read -r h_med h_p99 < <(frame_stats "$out/high.txt")
    row "  for reference: batting frame median / p99 at high" "$(fmt "$h_med" 2) / $(fmt "$h_p99" 2) ms" "-" "-"
else
    row "windowed frames and start-up" "not measured: no xvfb-run" "-" "-"
fi
h_start="$(awk -v a="$headless_start" -v b="$load_ms" 'BEGIN { printf "%.1f", a + b }')"
row "start-up to first interactive frame, headless" "$h_start ms" "< 300 ms" "$(under "$h_start" 300)"
rss_mb="$(awk -v k="$(value max_rss_kb "$out/long.txt")" 'BEGIN { printf "%.1f", k / 1024 }')"
row "peak memory (max RSS), $balls-ball innings" "$rss_mb MB" "< 150 MB" "$(under "$rss_mb" 150)"
writes="$(gbench BM_PrefWrite 7)"
save_us="$(gbench BM_PrefSave 3)"
if [ -n "$writes" ] && [ -n "$save_us" ]; then
    save_ms="$(awk -v u="$save_us" 'BEGIN { printf "%.3f", u / 1000 }')"
    row "save store, sustained writes" "$(fmt "$writes" 0)/s" "> 1000/s" "$(over "$writes" 1000)"
    row "save store, explicit save latency" "$save_ms ms" "< 16.7 ms" "$(under "$save_ms" 16.7)"
else
    row "save store" "not measured: filtered out of the suite" "-" "-"
fi

echo
echo "Ratio: measured ÷ goal for limits, goal ÷ measured where higher is better; 1 or less meets the goal."
echo "Start-up counts the process load ($load_ms ms, the median wall time of cricket --help) before main."
printf '%s\n' "figure|measured|goal|ratio" "${rows[@]}" |
    awk -F'|' '{ printf "%-58s %-28s %-12s %s\n", $1, $2, $3, $4 }'
