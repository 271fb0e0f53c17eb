#!/usr/bin/env bash
# Rebuilds assets/models/ (cricketer.glb, bat.glb, cricketer.json) from the generator here.
# Needs python3 with numpy (Debian's python3-numpy); the game itself never needs either.
#   bash tools/models/build.sh           # writes the committed models
#   bash tools/models/build.sh --shots   # also renders stills with Blender into art-models-shots/
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
py=/usr/bin/python3
[ -x "$py" ] || py=python3
"$py" -B "$here/make_cricketer.py" "$repo/assets/models"
if [ "${1:-}" = "--shots" ]; then
  out="${SHOTS_DIR:-$repo/../art-models-shots}"
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' EXIT
  "$py" -B "$here/stills.py" "$tmp"
  xvfb-run -a -s '-screen 0 1280x720x24' blender --background --factory-startup \
    --python "$here/render_stills.py" -- "$tmp" "$out" >"$tmp/blender.log" 2>&1 || {
    tail -20 "$tmp/blender.log"
    exit 1
  }
  echo "stills in $out"
fi
