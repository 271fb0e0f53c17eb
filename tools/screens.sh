#!/usr/bin/env bash
# A picture of every registry screen and popup (0 to 27), each shown over the main menu as a
# navigation shows it, for looking at the interface as a player sees it:
#   bash tools/screens.sh OUTDIR [WIDTHxHEIGHT]       (1280x720 unless given)
# Each picture is its own windowed run under xvfb-run, on a fresh save past the first-run
# flow (consent answered, tutorial done, adverts removed), whose script shows the screen;
# OUTDIR/screen-N.png. SCREENS_BUILD names the build folder (default build/release).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:?usage: tools/screens.sh OUTDIR [WIDTHxHEIGHT]}"
size="${2:-1280x720}"
build="${SCREENS_BUILD:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCRICKET_TESTS=OFF >/dev/null
cmake --build "$build" --target cricket >/dev/null
game="$build/app/cricket"
mkdir -p "$out"
work="$(mktemp -d "${TMPDIR:-/tmp}/cricket-screens-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data"
failed=0
for n in $(seq 0 27); do
    store="$work/save-$n.db"
    for pref in "PrivacyConsentAnswer int 1" "ISPrivacyPolicyManged int 1" "TutorialManager int 5" "ADS_KEY int 0"; do
        # shellcheck disable=SC2086
        "$game" --store "$store" --prefs-set $pref
    done
    printf 'show-screen %d\nwait 30\n' "$n" >"$work/screen.script"
    # The run ends at the picture, before the script's wait does: that exit is expected.
    xvfb-run -a -s "-screen 0 ${size}x24" "$game" --store "$store" --window "$size" --script "$work/screen.script" \
        --frames 400 --screenshot "$out/screen-$n.png" >"$work/run-$n.log" 2>&1 || true
    if [ -s "$out/screen-$n.png" ]; then
        echo "screen $n: $out/screen-$n.png"
    else
        echo "screen $n: no picture (see the log below)" >&2
        tail -5 "$work/run-$n.log" >&2
        failed=1
    fi
done
exit "$failed"
