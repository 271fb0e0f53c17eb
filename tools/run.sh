#!/usr/bin/env bash
# Installs what the game needs, builds it (Release) and starts it.
# Arguments go to the game, e.g. `tools/run.sh --headless --frames 120`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCRICKET_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target cricket -j "$(nproc)"
exec "$root/build/release/app/cricket" "$@"
