#!/usr/bin/env bash
# End-to-end test of Fit in plenwick.exe under Wine, Xvfb and openbox, over
# a Win32 window (tests/windows/picture_window.cpp) that shows a picture on
# a grey canvas: F gives its client area exactly, Shift+F the picture to the
# pixel, with the border inside and outside alike; over a window of flat
# colour Shift+F shows a message and changes nothing.
# Usage: tests/windows/fit_e2e_windows.sh LINUX_BUILD WINDOWS_BUILD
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
red=f00000

# Opens a picture window ($5: picture or flat) whose client area is $3 x $4
# at ($1, $2), and reads where its client area is: "x y width height".
open_window() {
  local out="$E2E_WORK/$6.txt"
  wine "$windows/tests/picture_window.exe" "$1" "$2" "$3" "$4" "$5" "$6" "$(win_path "$out")" \
    >"$E2E_WORK/$6.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_until 60 test -s "$out" || fail "the $6 window did not show"
  tr -d '\r' <"$out"
}
read -r vx vy vw vh < <(open_window 200 150 900 600 picture viewer)
read -r fx fy fw fh < <(open_window 1200 300 500 400 flat plain)
echo "viewer's client area at $vx,$vy ${vw}x$vh; the flat one's at $fx,$fy ${fw}x$fh"
[ "$vw $vh" = "900 600" ] || fail "the viewer's client area is $vw x $vh"

overlay=
overlay_window() {
  if [ -n "$overlay" ]; then
    echo "$overlay"
  else
    xdotool search --onlyvisible --class 'plenwick.exe' 2>/dev/null | head -n1
  fi
}
overlay_pid=
start_overlay_at() {
  "$linux/plenwick-settings" "$main" --guides 0 --grid 0 --border-inside --on-top \
    --size "$3x$4" --at "$1,$2"
  rm -f "$backup"
  wine "$windows/plenwick.exe" >"$E2E_WORK/plenwick.log" 2>&1 &
  overlay_pid=$!
  E2E_PIDS+=("$overlay_pid")
  wait_until 60 test -s "$backup" || fail "the backup file was not written"
  wait_until 30 geometry_becomes "$1 $2 $3 $4" || fail "the overlay is at $(window_geometry)"
  overlay=$(xdotool search --onlyvisible --class 'plenwick.exe' | head -n1)
  # Named for task switchers, though it has no caption bar.
  [ "$(xdotool getwindowname "$overlay")" = Plenwick ] ||
    fail "the overlay's window is named '$(xdotool getwindowname "$overlay")'"
}

echo "== F: the guides on the window's client area"
start_overlay_at $((vx + 300)) $((vy + 150)) 300 250
key_to_overlay f
want=$(window_for "$vx" "$vy" 900 600)
wait_until 20 geometry_becomes "$want" || fail "F gave $(window_geometry), not $want"
echo "window: $(window_geometry)"

echo "== Shift+F: the guides on the picture, to the pixel"
key_to_overlay shift+f
want=$(window_for $((vx + 131)) $((vy + 97)) 437 291)
wait_until 20 geometry_becomes "$want" || fail "Shift+F gave $(window_geometry), not $want"
echo "window: $(window_geometry)"

echo "== the border outside: the frame is still what it fits"
read -r x y w _ < <(window_geometry)
open_menu "$x" "$y" "$w"
# From the bottom: Close, Lock, Fit, Presets, Save Picture..., Help, Border;
# its first item, Outside.
xdotool key Up Up Up Up Up Up Up Right
pause
xdotool key Return
pause
# F over the viewer again: its client area, the outline one pixel around it.
xdotool windowmove "$overlay" $((vx + 300)) $((vy + 150))
wait_until 20 geometry_becomes "$((vx + 300)) $((vy + 150)) 467 321" ||
  fail "the overlay did not move: $(window_geometry)"
key_to_overlay f
want=$(window_for "$vx" "$vy" 900 600)
wait_until 20 geometry_becomes "$want" || fail "F gave $(window_geometry), not $want (border outside)"
key_to_overlay shift+f
want=$(window_for $((vx + 131)) $((vy + 97)) 437 291)
wait_until 20 geometry_becomes "$want" || fail "Shift+F gave $(window_geometry), not $want (border outside)"
echo "window: $(window_geometry), border outside"
# The outline: one pixel outside the picture's edge pixels.
screenshot "$shot"
[ "$(pixel_at "$shot" $((vx + 130)) $((vy + 200)))" = "$red" ] ||
  fail "no outline one pixel left of the picture: $(pixel_at "$shot" $((vx + 130)) $((vy + 200)))"

echo "== over a window of flat colour: Shift+F shows a message and changes nothing"
read -r x y w h < <(window_geometry)
# The frame over the flat window: F lays it on that window first.
xdotool windowmove "$overlay" $((fx + 100)) $((fy + 80))
wait_until 20 bash -c "source $here/../e2e/lib.sh >/dev/null 2>&1; xwininfo -id $overlay | grep -q 'upper-left X:  $((fx + 100))'" ||
  fail "the overlay did not move over the flat window: $(window_geometry)"
key_to_overlay f
want=$(window_for "$fx" "$fy" "$fw" "$fh")
wait_until 20 geometry_becomes "$want" || fail "F over the flat window gave $(window_geometry), not $want"
before=$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l)
key_to_overlay shift+f
wait_until 20 bash -c "[ \$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l) -gt $before ]" ||
  fail "no message showed"
[ "$(window_geometry)" = "$want" ] || fail "the window changed: $(window_geometry)"
screenshot "$E2E_WORK/message.png"
[ -z "${E2E_KEEP:-}" ] || cp -r "$E2E_WORK" "$E2E_KEEP"
xdotool key Return
kill -0 "$overlay_pid" || fail "the overlay ended"
echo PASS
