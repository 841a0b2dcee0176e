#!/usr/bin/env bash
# Makes the gallery: one picture per guide kind and one per grid style,
# painted by plenwick-render from settings files that plenwick-settings
# writes. Usage: scripts/make-gallery.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:?build folder}
out=${2:?output folder}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every guide kind the build draws, by its number and name.
while read -r kind name; do
  "$build/plenwick-settings" "$work/$name.pwk" --guides "$kind" --grid 0 --size 360x260
  "$build/plenwick-render" "$work/$name.pwk" "$out/guide-$name.png" >/dev/null
done < <("$build/plenwick-settings" --guide-kinds)
"$build/plenwick-settings" "$work/grid-lines.pwk" --grid 4 --size 360x260
"$build/plenwick-render" "$work/grid-lines.pwk" "$out/grid-lines.png" >/dev/null
"$build/plenwick-settings" "$work/grid-dots.pwk" --grid 12 --dots --size 360x260
"$build/plenwick-render" "$work/grid-dots.pwk" "$out/grid-dots.png" >/dev/null
echo "gallery: $(ls "$out" | wc -l) pictures in $out"
