#!/usr/bin/env bash
# Draws the players' avatar faces, ui/faces/player<N>.png (128x128, transparent
# corners), with ImageMagick. The skin, hair and beard of each follow the players'
# faces in scenes/menu/ItemSettings.cpp, in the same order.
#   bash assets/faces.sh
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$here/ui/faces"

# skin hair beard(1/0) backing
faces=(
    "#8d5a3b #1b1208 0 #1f3f8f"
    "#6e4429 #0e0a06 1 #7a1f2b"
    "#e0b393 #c8a050 0 #2e7d32"
    "#a87150 #2b1a0e 1 #283593"
    "#7a4b2e #101010 0 #00897b"
    "#f0c8a8 #a0401c 1 #ef6c00"
    "#9c6644 #3a3a3a 0 #263238"
    "#d8a888 #5a3a1a 1 #9b59d0"
)

n=0
for face in "${faces[@]}"; do
    read -r skin hair beard backing <<<"$face"
    args=(-size 128x128 xc:none
          -fill "$backing" -draw "circle 64,64 64,2"
          -fill "$hair" -draw "ellipse 64,56 44,40 0,360"
          -fill "$skin" -draw "ellipse 64,66 36,40 0,360"
          -fill "$hair" -draw "ellipse 64,34 38,16 180,360")
    if [[ $beard == 1 ]]; then
        args+=(-fill "$hair" -draw "ellipse 64,90 26,16 0,180")
    fi
    args+=(-fill "#1a1a1a" -draw "circle 50,62 50,57" -draw "circle 78,62 78,57"
           -fill "#5a2a1a" -draw "roundrectangle 54,84 74,88 2,2"
           -fill "#ffffff" -draw "circle 49,61 49,60" -draw "circle 77,61 77,60")
    convert "${args[@]}" -strip "$here/ui/faces/player$n.png"
    n=$((n + 1))
done
