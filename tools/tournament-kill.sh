#!/usr/bin/env bash
# Kills a headless tournament with SIGKILL at random moments (100 times unless told) and
# checks that it always comes back where its save says: after each kill a copy of the save
# is played on to the end, and its trace must start at the first fixture the save has no
# result for, its tables must agree with the saved results and those after them, and its
# coins must start from the saved balance, which must be what the saved results paid. Then
# the killed save itself is carried on (a finished tournament makes way for a new one).
#   bash tools/tournament-kill.sh [BUILD_DIR] [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build/test}
kills=${2:-100}
game="$root/$build/app/cricket"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work"
save="$work/save.db"
"$game" --store "$save" --prefs-set TutorialManager int 5 >/dev/null

stored() {  # the saved progress and balance, as JSON
    "$game" --store "$1" --prefs-dump
}

failures=0
finished=0
base=0  # the coins held when the saved tournament began
for ((k = 1; k <= kills; k++)); do
    script="$root/tests/data/tournament-resume.script"
    "$game" --headless --fast --seed "$k" --store "$save" --script "$script" >/dev/null 2>&1 &
    pid=$!
    sleep "$(awk -v s="$k" 'BEGIN { srand(s); printf "%.3f", 0.05 + rand() * 1.5 }')"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    cp "$save" "$work/verify.db"
    stored "$work/verify.db" >"$work/before.json"
    "$game" --headless --fast --seed "$k" --store "$work/verify.db" --script "$root/tests/data/tournament-resume.script" \
        --trace "$work/verify.jsonl" >/dev/null 2>&1 || { echo "kill $k: the resumed run failed"; failures=$((failures + 1)); }
    if ! python3 "$root/tools/tournament_resume_check.py" "$work/before.json" "$work/verify.jsonl" "kill $k" "$base"; then
        failures=$((failures + 1))
    fi
    # A finished tournament makes way for a new one of the same choices.
    if python3 "$root/tools/tournament_resume_check.py" --finished "$work/before.json" "$work/verify.jsonl"; then
        "$game" --store "$save" --prefs-set TournamentProgress string "" >/dev/null
        base=$(python3 "$root/tools/tournament_resume_check.py" --cash "$work/before.json")
        finished=$((finished + 1))
    fi
done
echo "tournament-kill: $kills kills, $finished tournaments played out, $failures failures"
[[ $failures == 0 ]]
