#!/usr/bin/env bash
# build/plenwick on a 3840 x 2160 screen at 192 dpi (Xft.dpi, as a desktop
# sets it): the chrome at scale 2 (the readout's digits, the band, the
# handles), a fresh start's window at twice the size, a resize by the larger
# corner handle, the menu, Save Picture at screen pixels, and a restart that
# keeps the window's place and size. Prints the chrome's figures. With a
# Qt scale variable (QT_SCREEN_SCALE_FACTORS=2) and the scale it asks for,
# the wish sizes the chrome over the density, in screen pixels too.
# Usage: tests/e2e/scale_e2e.sh BUILD_DIR [DPI [NAME=VALUE SCALE]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(cd "${1:?build folder}" && pwd)
dpi=${2:-192}
wish=${3:-}

start_xvfb 3840x2160
set_xft_dpi "$dpi"
start_openbox
use_private_home
shot="$E2E_WORK/shot.png"
red=f00000

overlay_pid=
start_overlay() {
  rm -f "$backup"
  "$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
  overlay_pid=$!
  E2E_PIDS+=("$overlay_pid")
  wait_until 15 test -s "$backup" || fail "the backup file was not written"
  wait_until 10 bash -c "xdotool search --onlyvisible --name '^Plenwick$'" || fail "no window"
}

if [ -n "$wish" ]; then
  export "${wish?}"
  scale=${4:?the scale $wish asks for}
else
  scale=$(awk -v d="$dpi" 'BEGIN { s = int(d / 96 * 4 + 0.5) / 4; print (s < 1 ? 1 : s) }')
fi
echo "== a fresh start at $dpi dpi ${wish}"
start_overlay
check_first_window

echo "== the chrome: the bottom handle's hover box, the band, the readout"
check_chrome "$dpi dpi" "overlay-$dpi-dpi.png"

echo "== a resize by the corner handle's larger mark, gripped outside the mark's size at 96 dpi"
# The mark's painted pixels take the pointer: at 192 dpi its legs are 20
# long from 6 inside the corner, so (12, 12) in from the corner is on it.
grip=$(side 6)
mark=$(($(side 3) + 3))
xdotool mousemove $((left + width - $(side 20))) $((top + height - $(side 20)))
wait_until 5 pixel_becomes $((left + width - mark)) $((top + height - mark)) fff0f0 ||
  fail "no hover mark at the bottom-right corner"
xdotool mousemove $((left + width - grip)) $((top + height - grip))
pause
xdotool mousedown 1
for step in 1 2 3 4; do
  sleep 0.1
  xdotool mousemove $((left + width - grip + 25 * step)) $((top + height - grip + 10 * step))
done
pause
xdotool mouseup 1
width=$((width + 100))
height=$((height + 40))
wait_until 10 geometry_becomes "$left $top $width $height" ||
  fail "the resize gave $(window_geometry), not $left $top $width $height"

echo "== the menu, and Save Picture... from it"
xdotool mousemove $((left + width / 2)) $((top + band / 2))
wait_until 5 pixel_becomes $((left + width / 2)) $((top + band / 2)) fff0f0 || fail "no hover box"
xdotool click 3
wait_until 5 bash -c "[ \$(xdotool search --onlyvisible --class plenwick | wc -l) -ge 2 ]" ||
  fail "the popup menu did not open"
pause
# From the bottom: Close, Lock, Fit, Presets, Save Picture...
xdotool key Up Up Up Up Up Return
wait_until 10 bash -c "xdotool search --onlyvisible --name 'Save Picture'" || fail "no save dialog"
pause
picture="$E2E_WORK/saved.png"
xdotool type --delay 20 "$picture"
xdotool key Return
wait_until 10 test -s "$picture" || fail "no picture saved"
size=$(identify -format '%wx%h' "$picture")
[ "$size" = "${width}x${height}" ] || fail "the picture is $size, not ${width}x${height} (screen pixels)"
echo "saved picture: $size"

echo "== a restart keeps the window's place and size in screen pixels"
kill -TERM "$overlay_pid"
wait_until 15 bash -c "! kill -0 $overlay_pid" || fail "the overlay did not end"
start_overlay
wait_until 10 geometry_becomes "$left $top $width $height" ||
  fail "the restart opened $(window_geometry), not $left $top $width $height"
"$build/plenwick-render" "$main" "$E2E_WORK/render.png" --scale "$scale" >/dev/null
cmp -s <(convert "$E2E_WORK/render.png" rgba:-) <(convert "$picture" rgba:-) ||
  fail "Save Picture differs from plenwick-render --scale $scale of the stored settings"
echo PASS
