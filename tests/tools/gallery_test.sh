#!/usr/bin/env bash
# The gallery holds a picture of every guide kind the build draws and of
# both grid styles, each a PNG of the settings' size.
# Usage: tests/tools/gallery_test.sh SOURCE BUILD
set -euo pipefail
source=${1:?source folder}
build=${2:?build folder}
out="$build/gallery"
rm -rf "$out"
"$source/scripts/make-gallery.sh" "$build" "$out"
expected=(grid-lines grid-dots)
while read -r _ name; do expected+=("guide-$name"); done < <("$build/plenwick-settings" --guide-kinds)
((${#expected[@]} > 20)) || { echo "only ${#expected[@]} pictures expected" >&2; exit 1; }
for picture in "${expected[@]}"; do
  file "$out/$picture.png" | grep -q "PNG image data, 360 x 260" ||
    { echo "missing or wrong: $picture.png" >&2; exit 1; }
done
extra=$(($(ls "$out" | wc -l) - ${#expected[@]}))
((extra == 0)) || { echo "$extra pictures more than the kinds and grids" >&2; exit 1; }
echo "gallery: all ${#expected[@]} pictures"
