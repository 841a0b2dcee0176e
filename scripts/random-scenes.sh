#!/usr/bin/env bash
# Writes COUNT random settings files (seeded, so the same seed gives the same
# files) with plenwick-settings and paints each with plenwick-render, for
# comparing every picture before and after a change:
#   scripts/random-scenes.sh BUILD OUT [COUNT] [SEED] [-- RENDER_ARGS...]
# OUT/NNN.pwk and OUT/NNN.png; the gallery goes to OUT/gallery.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
out=${2:?output folder}
count=${3:-300}
seed=${4:-1}
shift $(($# < 4 ? $# : 4))
[[ ${1:-} == -- ]] && shift
mkdir -p "$out"
RANDOM=$seed
sizes=(360x260 361x263 400x401 257x411 640x360 333x333 130x130 1001x77 77x1001 1920x1080)
for ((i = 0; i < count; i++)); do
  name=$(printf '%03d' "$i")
  guides=()
  for ((g = RANDOM % 5; g > 0; g--)); do guides+=($((RANDOM % 22))); done
  args=(--zero $((RANDOM % 4)) --ratio $((RANDOM % 20)) --color $((RANDOM % 12))
    --grid $((RANDOM % 18)) --size "${sizes[RANDOM % ${#sizes[@]}]}")
  ((${#guides[@]})) && args+=(--guides "$(IFS=,; echo "${guides[*]}")")
  ((RANDOM % 2)) && args+=(--dots)
  ((RANDOM % 3 == 0)) && args+=(--border-inside)
  ((RANDOM % 2)) && args+=(--ratio-divide)
  "$build/plenwick-settings" "$out/$name.pwk" "${args[@]}"
  "$build/plenwick-render" "$out/$name.pwk" "$out/$name.png" "$@" >/dev/null
done
here=$(cd "$(dirname "$0")" && pwd)
"$here/make-gallery.sh" "$build" "$out/gallery" >/dev/null
echo "$count random pictures and the gallery in $out"
