#!/usr/bin/env bash
# End-to-end test of the overlay's Wayland layer surface under a headless
# sway, over a Wayland window (tests/wayland/wayland_probe) that logs what
# its pointer does: the picture shows at the place it asks for, above the
# window and see-through inside; a click inside the frame reaches the window
# beneath, and one on the band's painted pixels does not, nor do the right
# button and the wheel there; a picture placed on a second output shows
# there.
# Usage: tests/wayland/layer_e2e.sh BUILD_DIR WAYLAND_PROBE LAYER_SHOW
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/sway_lib.sh"
build=$(cd "${1:?build folder}" && pwd)
probe=${2:?wayland_probe}
layer_show=${3:?layer_show}

start_sway

echo "== a Wayland window beneath, logging its pointer"
blue=3366cc
session "$probe" --window beneath --colour "$blue" >"$E2E_WORK/probe.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 10 grep -q ready "$E2E_WORK/probe.log" || fail "the probe did not start: $(cat "$E2E_WORK/probe.log")"
wait_until 10 grabbed_pixel_becomes 640 360 "$blue" || fail "the Wayland window does not show"

echo "== the layer surface at its place, above the window, see-through inside"
settings="$home/layer.pwk"
session "$build/plenwick-settings" "$settings" --guides 0 --grid 0 --size 721x442 --at 300,150
session "$layer_show" "$settings" >"$E2E_WORK/layer.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 10 grep -q shown "$E2E_WORK/layer.log" || fail "the layer surface did not show: $(cat "$E2E_WORK/layer.log")"
red=f00000
# The frame's outline one pixel outside the frame (the border outside), the
# band's last column, and the window through the band's key pixels and the
# frame's inside.
wait_until 10 grabbed_pixel_becomes 314 300 "$red" || fail "no frame line at 314,300: $(pixel_at "$shot" 314 300)"
[ "$(pixel_at "$shot" 313 300)" = "$blue" ] || fail "the band's key pixels are not see-through: $(pixel_at "$shot" 313 300)"
[ "$(pixel_at "$shot" 400 300)" = "$blue" ] || fail "the frame's inside is not see-through: $(pixel_at "$shot" 400 300)"
[ "$(pixel_at "$shot" 299 149)" = "$blue" ] || fail "the picture spills before its place"
windows | grep -q '^beneath 0 0 1280 720$' || fail "the Wayland window moved: $(windows)"
cp "$shot" "$E2E_WORK/layer.png"

# Clicks go to pixel centres: sway's "cursor set" warps through a fraction
# of the output's size, and a whole-numbered place may land a hair short of
# its pixel.
click() {
  : >"$E2E_WORK/probe.log"
  cursor set "$1.5" "$(($2 - 4)).5"
  pause
  cursor set "$1.5" "$2.5"
  pause
  cursor press button1
  cursor release button1
}

echo "== a click inside the frame, and one on a see-through pixel of the band, reach the window beneath"
for at in "500 300" "313 400"; do
  click $at
  wait_until 5 grep -q '^button .* pressed' "$E2E_WORK/probe.log" ||
    fail "the click at $at did not reach the window beneath: $(cat "$E2E_WORK/probe.log")"
done

echo "== clicks on the band's painted pixels do not"
# The frame's outline in the band (border outside: column 14 and row 427 of
# the window at 300,150), and a painted pixel of the status line's text.
read -r tx ty < <(python3 - "$shot" <<'PY'
import subprocess, sys
out = subprocess.run(["convert", sys.argv[1], "-crop", "721x12+300+579", "txt:-"],
                     capture_output=True, text=True).stdout
for line in out.splitlines()[1:]:
    where, _, rest = line.partition(":")
    if "#3366CC" not in rest.upper():
        x, y = (int(v) for v in where.split(","))
        print(300 + x, 579 + y)
        break
PY
)
[ -n "${tx:-}" ] || fail "no text in the bottom band"
for at in "314 400" "600 577" "$tx $ty"; do
  : >"$E2E_WORK/layer.log"
  click $at
  set -- $at
  wait_until 5 grep -q "^press $(($1 - 300)) $(($2 - 150)) left" "$E2E_WORK/layer.log" ||
    fail "the layer surface did not take the press at $at: $(cat "$E2E_WORK/layer.log")"
  ! grep -q '^button' "$E2E_WORK/probe.log" ||
    fail "a click on the band's painted pixel at $at reached the window beneath: $(cat "$E2E_WORK/probe.log")"
done

echo "== the right button and the wheel on the band"
: >"$E2E_WORK/layer.log"
cursor press button3
cursor release button3
cursor press button4
cursor release button4
cursor press button5
cursor release button5
wait_until 5 grep -q "^press $((tx - 300)) $((ty - 150)) right" "$E2E_WORK/layer.log" ||
  fail "no right press: $(cat "$E2E_WORK/layer.log")"
wait_until 5 bash -c "grep -q '^wheel .* 120\$' '$E2E_WORK/layer.log' && grep -q '^wheel .* -120\$' '$E2E_WORK/layer.log'" ||
  fail "no notch away from the user and one toward: $(cat "$E2E_WORK/layer.log")"
! grep -q '^button\|^axis' "$E2E_WORK/probe.log" || fail "the window beneath got them: $(cat "$E2E_WORK/probe.log")"

echo "== moved without a new picture, each step shown before the next"
walker="$home/walker.pwk"
session "$build/plenwick-settings" "$walker" --guides 0 --grid 0 --size 231x111 --at 40,600
steps="$E2E_WORK/steps"
mkfifo -m 666 "$steps"
session "$layer_show" "$walker" --walk <"$steps" >"$E2E_WORK/walker.log" 2>&1 &
E2E_PIDS+=($!)
exec 3>"$steps"
wait_until 10 grep -q shown "$E2E_WORK/walker.log" || fail "the walker did not show: $(cat "$E2E_WORK/walker.log")"
for step in 1 2 3 4; do
  echo "30 0" >&3
  x=$((40 + 30 * step))
  wait_until 5 grep -q "^moved $x 600\$" "$E2E_WORK/walker.log" ||
    fail "step $step was not shown: $(cat "$E2E_WORK/walker.log")"
  grab
  [ "$(pixel_at "$shot" $((x + 14)) 650)" = "$red" ] || fail "step $step: no outline at $((x + 14)),650"
  [ "$(pixel_at "$shot" $((x - 16)) 650)" != "$red" ] || fail "step $step: the outline stayed at $((x - 16)),650"
done
exec 3>&-

echo "== on a second output, at its place there"
session swaymsg create_output >/dev/null
session swaymsg output HEADLESS-2 mode 800x600 position 1280 0 >/dev/null
second="$home/second.pwk"
session "$build/plenwick-settings" "$second" --guides 0 --grid 0 --size 331x221 --at 1400,100
session "$layer_show" "$second" >"$E2E_WORK/second.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 10 grep -q shown "$E2E_WORK/second.log" || fail "the second surface did not show: $(cat "$E2E_WORK/second.log")"
# Its outline 14 px in from its place, nothing of it before its place.
wait_until 10 grabbed_pixel_becomes 1414 200 "$red" || fail "no frame line at 1414,200: $(pixel_at "$shot" 1414 200)"
[ "$(pixel_at "$shot" 1413 200)" != "$red" ] || fail "the second surface is not at its place"
[ "$(pixel_at "$shot" 314 300)" = "$red" ] || fail "the first surface is gone"
cp "$shot" "$E2E_WORK/two-outputs.png"
[ -z "${E2E_KEEP:-}" ] || cp -r "$E2E_WORK" "$E2E_KEEP"
echo "PASS"
