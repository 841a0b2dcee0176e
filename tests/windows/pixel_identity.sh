#!/usr/bin/env bash
# The same settings files painted by plenwick-render on Linux (the software
# raster) and by plenwick-render.exe under Wine (real GDI), compared pixel by
# pixel. Lines, rectangles, frames, fills, pixels, clipping, paths and text
# must be identical; ellipses may differ along the curve by at most 1 pixel.
# Each scene is drawn with the chrome at the scales 1, 1.5 and 2; then 300
# random settings files (scripts/random-scenes.sh) at the scale 2.
# Usage: tests/windows/pixel_identity.sh LINUX_BUILD WINDOWS_BUILD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_lib.sh"
linux=$(cd "${1:?Linux build folder}" && pwd)
windows=$(cd "${2:?Windows build folder}" && pwd)
work=$(mktemp -d /tmp/plenwick-pixels-XXXXXX)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
make_wine_prefix "$work"

# The scenes: every guide kind, zero point, colour scheme, both ratio modes,
# both borders, both grid styles, percent and pixel grids, odd and even sizes.
sizes=(360x260 361x263 400x401 257x411 640x360 333x333)
ratios=(1 2 4 5 6 7 8 9 10 11 12 13 14 15 16 17)
grids=(0 1 2 3 4 6 10 11 12 13 14 15 16)
scenes=()
n=0
make_scene() {
  local name=$1
  shift
  "$linux/plenwick-settings" "$work/$name.pwk" "$@"
  scenes+=("$name")
}
for kind in $(seq 0 17); do
  i=$kind
  args=(--guides "$kind" --zero $((i % 4)) --ratio "${ratios[i % ${#ratios[@]}]}"
    --color $((i % 11)) --size "${sizes[i % ${#sizes[@]}]}" --grid "${grids[i % ${#grids[@]}]}")
  ((i % 2)) && args+=(--ratio-divide)
  ((i % 3 == 1)) && args+=(--border-inside)
  ((i % 5 == 2)) && args+=(--dots)
  make_scene "kind$kind" "${args[@]}"
done
for zero in 0 1 2 3; do
  make_scene "all$zero" --guides "$(seq -s, 0 17)" --zero "$zero" --ratio $((zero * 4 + 1)) \
    --color $((zero + 6)) --size "${sizes[zero]}" --grid 0
done
for i in "${!grids[@]}"; do
  args=(--grid "${grids[i]}" --zero $((i % 4)) --color $((i % 11)) --size "${sizes[i % ${#sizes[@]}]}")
  ((i % 2)) && args+=(--dots)
  ((i % 3 == 0)) && args+=(--border-inside)
  make_scene "grid${grids[i]}" "${args[@]}"
done
for scheme in $(seq 0 10); do
  make_scene "colour$scheme" --guides 0,12,13 --color "$scheme" --size 300x200 --grid 12
done

# plenwick-render.exe under Wine. On a loaded machine a Wine start has once
# failed without a word, ending the whole comparison: a failed run is
# reported with Wine's last words and tried once more.
render_windows() {
  local attempt
  for attempt in 1 2; do
    if wine "$windows/plenwick-render.exe" "$@" </dev/null >"$work/wine.log" 2>&1; then
      return 0
    fi
    echo "plenwick-render.exe $* failed (attempt $attempt): $(tail -n 5 "$work/wine.log")" >&2
  done
  fail "plenwick-render.exe $* failed twice"
}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

render_both() {
  local scene=$1 layer=$2 scale=$3
  "$linux/plenwick-render" "$work/$scene.pwk" "$work/$scene-$layer-linux.png" --layer "$layer" \
    --scale "$scale" >/dev/null
  render_windows "$(win_path "$work/$scene.pwk")" "$(win_path "$work/$scene-$layer-windows.png")" \
    --layer "$layer" --scale "$scale"
}

identical=0
whole_pixels=0
ellipse_pixels=0
ellipse_farthest=0
other_pixels=0
faults=()
# Compares one scene's three layers at a scale; a fault is noted.
compare_scene() {
  local scene=$1 scale=$2
  for layer in all no-ellipses ellipses; do
    render_both "$scene" "$layer" "$scale"
  done
  read -r all_diff _ < <("$linux/compare-pictures" "$work/$scene-all-linux.png" "$work/$scene-all-windows.png")
  read -r other_diff _ < <("$linux/compare-pictures" "$work/$scene-no-ellipses-linux.png" "$work/$scene-no-ellipses-windows.png")
  read -r ellipse_diff farthest < <("$linux/compare-pictures" "$work/$scene-ellipses-linux.png" "$work/$scene-ellipses-windows.png")
  printf '%-10s %5s %12d %9d (<=%d) %14d\n' "$scene" "$scale" "$all_diff" "$ellipse_diff" \
    "$farthest" "$other_diff"
  ((all_diff == 0)) && identical=$((identical + 1))
  whole_pixels=$((whole_pixels + all_diff))
  ellipse_pixels=$((ellipse_pixels + ellipse_diff))
  other_pixels=$((other_pixels + other_diff))
  ((farthest > ellipse_farthest)) && ellipse_farthest=$farthest
  ((other_diff == 0)) || faults+=("$scene at $scale: $other_diff pixels differ outside the ellipses")
  ((farthest <= 1)) || faults+=("$scene at $scale: an ellipse pixel is $farthest pixels off")
  return 0
}

printf '%-10s %5s %12s %16s %14s\n' scene scale "all: pixels" "ellipses: pixels" "others: pixels"
compared=0
for scale in 1 1.5 2; do
  for scene in "${scenes[@]}"; do
    compare_scene "$scene" "$scale"
    compared=$((compared + 1))
  done
done
echo "scenes ${#scenes[@]} at 3 scales, identical ${identical} of ${compared}; differing pixels:" \
  "${whole_pixels} in all, ${ellipse_pixels} on ellipses (at most ${ellipse_farthest} px off)," \
  "${other_pixels} elsewhere"

# Random settings files at the scale 2: the whole picture first; one that
# differs is compared layer by layer.
"$here/../../scripts/random-scenes.sh" "$linux" "$work/random" 300 7 -- --scale 2 >/dev/null
random_identical=0
for file in "$work"/random/*.pwk; do
  name=$(basename "$file" .pwk)
  render_windows "$(win_path "$file")" "$(win_path "$work/random/$name-windows.png")" --scale 2
  read -r diff _ < <("$linux/compare-pictures" "$work/random/$name.png" "$work/random/$name-windows.png")
  if ((diff == 0)); then
    random_identical=$((random_identical + 1))
  else
    cp "$file" "$work/random-$name.pwk"
    compare_scene "random-$name" 2
  fi
done
echo "random settings files at the scale 2: ${random_identical} of 300 identical"
if ((${#faults[@]})); then
  printf 'FAIL: %s\n' "${faults[@]}" >&2
  exit 1
fi
echo PASS
