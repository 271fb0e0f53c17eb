#!/usr/bin/env bash
# Rasterises the interface icons (assets/ui/icons/*.svg, in the order of atlas.txt) into one
# atlas picture at two sizes, committed so the build and the game need no SVG tool:
#   bash tools/icons.sh        (needs rsvg-convert, Debian's librsvg2-bin)
# Cells are laid out left to right, top to bottom, kColumns to a row; each icon fills its cell
# less a margin, so neighbours never bleed into each other when the picture is filtered.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$root/assets/ui/icons"
columns=8
cell=48
margin=3
names=()
while read -r name; do [ -n "$name" ] && names+=("$name"); done <"$dir/atlas.txt"
count=${#names[@]}
rows=$(((count + columns - 1) / columns))
work="$(mktemp -d "${TMPDIR:-/tmp}/cricket-icons-XXXXXX")"
trap 'rm -rf "$work"' EXIT
sheet="$work/atlas.svg"
{
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' \
        $((columns * cell)) $((rows * cell)) $((columns * cell)) $((rows * cell))
    for i in "${!names[@]}"; do
        x=$(((i % columns) * cell + margin))
        y=$(((i / columns) * cell + margin))
        size=$((cell - 2 * margin))
        # Each drawing is a 48-unit square; nested, it is scaled into its cell.
        sed -e "s|<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 48 48\">|<svg x=\"$x\" y=\"$y\" width=\"$size\" height=\"$size\" viewBox=\"0 0 48 48\">|" \
            "$dir/${names[$i]}.svg"
    done
    printf '</svg>\n'
} >"$sheet"
# 64-pixel cells for ordinary screens, 128-pixel cells for large windows and high DPI.
rsvg-convert --zoom "$(echo "64 / $cell" | bc -l)" -o "$root/assets/ui/icons-64.png" "$sheet"
rsvg-convert --zoom "$(echo "128 / $cell" | bc -l)" -o "$root/assets/ui/icons-128.png" "$sheet"
echo "$count icons, ${columns}x$rows cells: assets/ui/icons-64.png, assets/ui/icons-128.png"
