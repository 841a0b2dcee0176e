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

names=(three-by-three-simple three-by-three spiral-90 spiral-180 spiral-360 circle-center
  circle-zero-point ellipse-center ellipse-zero-point horizontal-lines vertical-lines angles
  cross-center cross-diagonal two-lines rectangle-center center-h-lines center-v-lines
  harmonious-triangles diagonal-method harmonic-armature)

for kind in "${!names[@]}"; do
  name=${names[$kind]}
  "$build/plenwick-settings" "$work/$name.pwk" --guides "$kind" --grid 0 --size 360x260
  "$build/plenwick-render" "$work/$name.pwk" "$out/guide-$name.png"
done
"$build/plenwick-settings" "$work/grid-lines.pwk" --grid 4 --size 360x260
"$build/plenwick-render" "$work/grid-lines.pwk" "$out/grid-lines.png"
"$build/plenwick-settings" "$work/grid-dots.pwk" --grid 12 --dots --size 360x260
"$build/plenwick-render" "$work/grid-dots.pwk" "$out/grid-dots.png"
echo "gallery: $(ls "$out" | wc -l) pictures in $out"
