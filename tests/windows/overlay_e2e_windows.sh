#!/usr/bin/env bash
# End-to-end test of plenwick.exe under Wine and Xvfb, as a user would use it.
# Usage: tests/windows/overlay_e2e_windows.sh LINUX_BUILD WINDOWS_BUILD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/wine_lib.sh"
linux=$(cd "${1:?Linux build folder}" && pwd)
windows=$(cd "${2:?Windows build folder}" && pwd)

start_xvfb
make_wine_prefix "$E2E_WORK"
trap 'wineserver -k 2>/dev/null || true; e2e_cleanup' EXIT
start_window_beneath

use_wine_settings
shot="$E2E_WORK/shot.png"
red=f00000

# A 330 x 330 window at (100, 100) with "3 x 3 Simple", grid hidden, on top.
"$linux/plenwick-settings" "$main" --guides 0 --grid 0 --size 330x330 --at 100,100 --on-top

overlay_window() {
  xdotool search --onlyvisible --class 'plenwick.exe' 2>/dev/null | head -n1
}
visible_windows() {
  xdotool search --onlyvisible --name '' 2>/dev/null | wc -l
}

overlay_pid=
start_overlay() {
  outline_x=$1
  outline_y=$2
  rm -f "$backup"
  wine "$windows/plenwick.exe" >"$E2E_WORK/plenwick.log" 2>&1 &
  overlay_pid=$!
  E2E_PIDS+=("$overlay_pid")
  wait_until 60 test -s "$backup" || fail "the backup file was not written"
  wait_until 30 bash -c "xdotool search --onlyvisible --class plenwick.exe" || fail "no window"
  wait_until 30 pixel_becomes "$outline_x" "$outline_y" "$red" || fail "the overlay is not on screen"
}
wait_gone() {
  wait_until 30 bash -c "! kill -0 $overlay_pid 2>/dev/null" || fail "the overlay did not end"
}
# Opens the popup menu with a right click on the mark of the handle whose
# centre is at screen ($1, $2), reached from ($3, $4).
menu_at() {
  xdotool mousemove "$3" "$4"
  wait_until 5 pixel_becomes "$1" "$2" fff0f0 || fail "no hover mark at $1,$2"
  xdotool mousemove "$1" "$2"
  pause
  local before
  before=$(visible_windows)
  xdotool click 3
  wait_until 10 bash -c "[ \$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l) -gt $before ]" ||
    fail "the popup menu did not open"
  pause
}

echo "== start-up at the stored place, lines, see-through inside"
start_overlay 114 200
geometry_becomes "100 100 330 330" || fail "the window is at $(window_geometry)"
screenshot "$shot"
for point in "215 150" "315 150" "150 215" "150 315"; do
  set -- $point
  [ "$(pixel_at "$shot" "$1" "$2")" = "$red" ] || fail "no line at screen $1,$2"
done
[ "$(pixel_at "$shot" 180 180)" = ffffff ] || fail "the frame's inside does not show the window beneath"
[ "$(count_colour "$shot" 01fe01)" = 0 ] || fail "key-coloured pixels on screen"

echo "== a click inside the frame reaches the window beneath"
xdotool mousemove 180 180
pause
xdotool click 1
wait_until 5 grep -q ButtonPress "$E2E_WORK/xev.log" || fail "the click did not reach the window beneath"

echo "== hover mark, right click menu, Lines > Spiral 90 by keyboard"
[ "$(pixel_at "$shot" 181 181)" = ffffff ] || fail "spiral pixel taken before the command"
menu_at 264 105 264 120
choose_spiral_90
wait_until 10 pixel_becomes 181 181 "$red" || fail "the spiral was not drawn"

echo "== a drag on the marked corner resizes"
xdotool mousemove 424 400
wait_until 5 pixel_becomes 423 424 fff0f0 || fail "no hover mark at the bottom-right corner"
xdotool mousemove 424 424
pause
xdotool mousedown 1
for step in 1 2 3 4; do
  sleep 0.1
  xdotool mousemove $((424 + 10 * step)) $((424 + 8 * step))
done
pause
xdotool mouseup 1
wait_until 10 geometry_becomes "100 100 370 362" || fail "the corner drag gave $(window_geometry)"

echo "== the system menu's About entry opens the About box"
xdotool mousemove 105 280
pause
xdotool key alt+space
pause
xdotool key Up Return
wait_until 20 bash -c "xdotool search --onlyvisible --name '^About Plenwick$'" ||
  fail "the About box did not open"
about=$(xdotool search --onlyvisible --name '^About Plenwick$' | head -n1)
screenshot "$E2E_WORK/about.png"
[ -n "${E2E_KEEP_SHOTS:-}" ] && cp "$E2E_WORK/about.png" "$E2E_KEEP_SHOTS/about-windows.png"
xdotool key --window "$about" Return
wait_until 10 bash -c "! xdotool search --onlyvisible --name '^About Plenwick$'" ||
  fail "the About box did not close"

echo "== Close stores the new guide list and rectangle"
menu_at 105 281 120 281
xdotool key Up Return
wait_gone
closed=$("$linux/plenwick-settings" --print "$main")
echo "$closed"
grep -q "window 100 100 370 362" <<<"$closed" || fail "Close stored another rectangle"
grep -q "guides 0,2," <<<"$closed" || fail "Close stored another guide list"
cp "$main" "$E2E_WORK/after-close.pwk"

echo "== a second start raises the running overlay and ends"
start_overlay 114 200
timeout 60 wine "$windows/plenwick.exe" >"$E2E_WORK/second.log" 2>&1 || fail "the second copy did not end by itself"
[ "$(xdotool search --onlyvisible --class plenwick.exe 2>/dev/null | wc -l)" = 1 ] ||
  fail "a second overlay, or a message: $(xdotool search --onlyvisible --name '' getwindowname %@ 2>/dev/null)"
kill -0 "$overlay_pid" || fail "the first copy ended"

echo "== Alt+F4 stores the same"
# A press and release on a corner handle without moving: the window takes
# the keyboard and stays as it is.
xdotool mousemove 105 105
pause
xdotool click 1
pause
xdotool key alt+F4
wait_gone
cmp "$main" "$E2E_WORK/after-close.pwk" || fail "Alt+F4 stored something else than Close"

echo PASS
