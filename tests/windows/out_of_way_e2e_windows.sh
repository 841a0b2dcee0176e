#!/usr/bin/env bash
# End-to-end test of plenwick.exe under Wine, Xvfb and openbox: a wheel
# gesture on a mark keeps every notch (a Win32 window beneath, which logs
# the notches it receives, gets none of the gesture's and the one after it);
# a ratio too tall for the screen gives the largest frame of it, and the
# dialogs an On-Top overlay opens ("Save Picture...", Color > "Custom...") are
# owned by it and above it.
# Usage: tests/windows/out_of_way_e2e_windows.sh LINUX_BUILD WINDOWS_BUILD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/wine_lib.sh"
linux=$(cd "${1:?Linux build folder}" && pwd)
windows=$(cd "${2:?Windows build folder}" && pwd)

start_xvfb
make_wine_prefix "$E2E_WORK"
trap 'wineserver -k 2>/dev/null || true; e2e_cleanup' EXIT
start_openbox

use_wine_settings
shot="$E2E_WORK/shot.png"

overlay_window() {
  xdotool search --onlyvisible --class 'plenwick.exe' 2>/dev/null | head -n1
}

# A Win32 window beneath the overlay that logs the wheel notches it gets.
beneath="$E2E_WORK/beneath.txt"
wine "$windows/tests/picture_window.exe" 200 150 1000 700 flat beneath "$(win_path "$beneath")" \
  >"$E2E_WORK/beneath.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 60 test -s "$beneath" || fail "the window beneath did not show"
notches_beneath() {
  grep -c '^wheel' "$beneath" || true
}

# A 691 x 412 frame at (300, 200), on top.
"$linux/plenwick-settings" "$main" --guides 0 --grid 0 --size 721x442 --at 300,200 --on-top
wine "$windows/plenwick.exe" >"$E2E_WORK/plenwick.log" 2>&1 &
overlay_pid=$!
E2E_PIDS+=("$overlay_pid")
wait_until 60 test -s "$backup" || fail "the backup file was not written"
wait_until 30 bash -c "xdotool search --onlyvisible --class plenwick.exe" || fail "no window"
wait_until 30 geometry_becomes "300 200 721 442" || fail "the window is at $(window_geometry)"

echo "== a wheel gesture on the top-right mark: every notch resizes, none reaches the window beneath"
# Each notch down takes 5 pixels off the frame's width, around its
# bottom-left corner; from the third on, the mark has moved from under the
# pointer, which is then over the window beneath.
mark_x=$((300 + 721 - 6))
mark_y=$((200 + 6))
xdotool mousemove $((mark_x - 20)) $((mark_y + 20))
wait_until 10 pixel_becomes "$mark_x" "$mark_y" fff0f0 || fail "no hover mark at $mark_x,$mark_y"
xdotool mousemove "$mark_x" "$mark_y"
pause
xdotool click --repeat 6 --delay 150 5
wait_until 10 geometry_becomes "300 204 691 438" || fail "six notches gave $(window_geometry)"
sleep 1
[ "$(notches_beneath)" = 0 ] || fail "$(notches_beneath) notches of the gesture reached the window beneath"
echo "the gesture: $(window_geometry), nothing beneath"
# The gesture is over (the wheel rested): the next notch is the window
# beneath's, where the pointer is now.
xdotool click 5
wait_until 10 bash -c "[ \$(grep -c '^wheel' '$beneath') = 1 ]" ||
  fail "the notch after the gesture did not reach the window beneath ($(notches_beneath))"
[ "$(window_geometry)" = "300 204 691 438" ] || fail "the notch after the gesture resized: $(window_geometry)"

echo "== Width/Height > 1:3 on a frame whose fit is taller than the screen"
read -r x y w _ < <(window_geometry)
open_menu "$x" "$y" "$w"
# From the bottom: Close, Lock, Fit, Presets, Save Picture..., Help, Border,
# Transparent, Color, Zero Point, Width/Height; then 1/sqrt(2), 4:5, 3:5,
# 3:4, 2:3, 1:3.
xdotool key Up Up Up Up Up Up Up Up Up Up Up Right
pause
xdotool key Up Up Up Up Up Up Return
wait_until 10 geometry_becomes "300 0 380 1080" || fail "1:3 gave $(window_geometry)"
echo "window: $(window_geometry)"

echo "== Save Picture... of an overlay on top"
open_menu 300 0 380
xdotool key Up Up Up Up Up Return
check_dialog_above "Save As"

echo "== Color > Custom... of an overlay on top"
open_menu 300 0 380
xdotool key Up Up Up Up Up Up Up Up Up Right
pause
xdotool key Up Return
check_dialog_above "Color"

kill -0 "$overlay_pid" || fail "the overlay ended"
echo PASS
