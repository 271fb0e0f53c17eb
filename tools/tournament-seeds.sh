#!/usr/bin/env bash
# Plays tests/data/tournament.script headless for seeds 1..20 (or the seeds given) and checks
# each trace and save as the TournamentScriptProcess test does for its one seed: every table
# agrees with the results before it, every tied knockout had its super over, the tournament
# ends, and the save holds what the trace told of.
#   bash tools/tournament-seeds.sh [BUILD_DIR] [SEED...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
shift || true
seeds="${*:-$(seq -s ' ' 1 20)}"
cd "$build"
TOURNAMENT_SEEDS="$seeds" SDL_AUDIODRIVER=dummy ./tests/cricket_tests \
    --gtest_filter='TournamentScriptProcess.*'
echo "tournament-seeds: seeds $seeds checked"
