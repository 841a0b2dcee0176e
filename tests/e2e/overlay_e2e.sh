#!/usr/bin/env bash
# End-to-end test of build/plenwick under Xvfb, as a user would use it.
# Usage: tests/e2e/overlay_e2e.sh BUILD_DIR [none|openbox]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(cd "${1:?build folder}" && pwd)
wm=${2:-none}

start_xvfb
if [ "$wm" = openbox ]; then
  start_openbox
elif [ "$wm" = xcompmgr ]; then
  start_xcompmgr
fi
start_window_beneath

use_private_home
shot="$E2E_WORK/shot.png"
red=f00000

# A 330 x 330 window at (100, 100) with "3 x 3 Simple", grid hidden, on
# top, so that a click through to the window beneath does not bury it.
"$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 330x330 --at 100,100 --on-top

overlay_pid=
# Starts the overlay and waits until the outline pixel at screen ($1, $2)
# shows.
start_overlay() {
  outline_x=$1
  outline_y=$2
  rm -f "$backup"
  "$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
  overlay_pid=$!
  E2E_PIDS+=("$overlay_pid")
  wait_until 15 test -s "$backup" || fail "the backup file was not written"
  wait_until 10 bash -c "xdotool search --onlyvisible --name '^Plenwick$'" || fail "no window"
  # The first picture is on screen once a frame pixel shows.
  wait_until 10 frame_shows || fail "the overlay is not on screen"
}
# The outline pixel in the line colour; with blended=1 (a compositor showing
# the opacity) anything between it and the white window beneath.
blended=0
frame_shows() {
  screenshot "$shot" || return 1
  local pixel
  pixel=$(pixel_at "$shot" "$outline_x" "$outline_y")
  if [ "$blended" = 1 ]; then
    [ "$pixel" != ffffff ] && [ "$pixel" != "$red" ]
  else
    [ "$pixel" = "$red" ]
  fi
}
# Screen pixel checks with a deadline, for what a repaint shows.
wait_gone() {
  wait_until 15 bash -c "! kill -0 $overlay_pid" || fail "the overlay did not end"
}
# Brings the pointer near the left handle of the window at ($left, $top),
# 362 high (client 5, 180), and opens the menu with a right click on its
# mark.
menu_at_left_handle() {
  menu_at_mark $((left + 5)) $((top + 180)) $((left + 20)) $((top + 180))
}

echo "== start-up, lines and see-through inside ($wm)"
start_overlay 114 200
depth=$(timeout 10 xwininfo -id "$(overlay_window)" | awk '/Depth:/{print $2}')
if [ "$wm" = xcompmgr ]; then
  [ "$depth" = 32 ] || fail "with a compositor the window is not 32-bit (depth $depth)"
else
  [ "$depth" = 24 ] || fail "without a compositor the window is not the screen's depth ($depth)"
fi
screenshot "$shot"
for point in "215 150" "315 150" "150 215" "150 315" "215 400" "400 315"; do
  set -- $point
  [ "$(pixel_at "$shot" "$1" "$2")" = "$red" ] || fail "no line at screen $1,$2"
done
[ "$(pixel_at "$shot" 180 180)" = ffffff ] || fail "the frame's inside does not show the window beneath"
[ "$(count_colour "$shot" 01fe01)" = 0 ] || fail "key-coloured pixels on screen"
[ "$(pixel_at "$shot" 105 250)" = ffffff ] || fail "the ruler band is not see-through"
[ ! -e "$main.changed" ]

echo "== a click inside the frame reaches the window beneath"
xdotool mousemove 180 180
pause
xdotool click 1
wait_until 5 grep -q ButtonPress "$E2E_WORK/xev.log" || fail "the click did not reach the window beneath"
# Also on a guide line inside the frame: the inner area passes every click.
presses=$(grep -c ButtonPress "$E2E_WORK/xev.log")
xdotool mousemove 215 180
pause
xdotool click 1
wait_until 5 bash -c "[ \$(grep -c ButtonPress '$E2E_WORK/xev.log') -gt $presses ]" ||
  fail "a click on a line inside the frame did not reach the window beneath"

echo "== hover mark, right click menu, Lines > Spiral 90 by keyboard"
[ "$(pixel_at "$shot" 181 181)" = ffffff ] || fail "spiral pixel taken before the command"
# Near the top handle (client 164, 5): its mark appears.
menu_at_mark 264 105 264 120
choose_spiral_90
# Spiral 90 passes through its vertex 15 at client (81, 81).
wait_until 5 pixel_becomes 181 181 "$red" || fail "the spiral was not drawn"

echo "== Enter and Escape leave the overlay open"
xdotool mousemove 264 105
pause
xdotool key Return Escape
pause
kill -0 "$overlay_pid" || fail "Enter or Escape closed the overlay"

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
if [ "$wm" = xcompmgr ]; then
  # While the button is down, the frame shows at its new size exactly as it
  # does once released: the same screen, pixel for pixel, the frame's new
  # bottom-right corner in place and the screen around it the window beneath.
  # The 370 x 362 window's frame line turns at client (355, 347).
  wait_until 5 pixel_becomes 455 447 "$red" || fail "mid-drag, the frame's corner is not at 455,447"
  cp "$shot" "$E2E_WORK/mid-drag.png"
  [ "$(pixel_at "$shot" 456 447)$(pixel_at "$shot" 455 448)" = ffffffffffff ] ||
    fail "mid-drag, the frame reaches past its corner"
fi
xdotool mouseup 1
wait_until 5 bash -c "[ \"\$(source $here/lib.sh >/dev/null 2>&1; true; xwininfo -id $(overlay_window) | awk '/Width:/{w=\$2} /Height:/{h=\$2} END{print w, h}')\" = '370 362' ]" ||
  fail "the corner drag did not resize: $(window_geometry)"
if [ "$wm" = xcompmgr ]; then
  pause
  screenshot "$shot"
  differing=$(compare -metric AE "$E2E_WORK/mid-drag.png" "$shot" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "the screen mid-drag and after it differ in $differing pixels"

  echo "== a resize drag whose larger window is moved by someone else goes on without it"
  xdotool mousemove 464 456
  pause
  xdotool mousedown 1
  sleep 0.1
  xdotool mousemove 469 461
  wait_until 5 bash -c "[ \$(source $here/lib.sh >/dev/null 2>&1; window_geometry | cut -d' ' -f3) -gt 375 ]" ||
    fail "the resize drag shows no larger window: $(window_geometry)"
  # As a window manager keeping windows on screen might do.
  xdotool windowmove "$(overlay_window)" 10 10
  wait_until 5 geometry_becomes "100 100 375 367" || fail "after the move: $(window_geometry)"
  wait_until 5 pixel_becomes 460 452 "$red" || fail "the frame's corner is not at 460,452"
  xdotool mousemove 464 456
  pause
  xdotool mouseup 1
  wait_until 5 geometry_becomes "100 100 370 362" || fail "after the drag: $(window_geometry)"
fi

echo "== a drag on an edge handle moves"
# The top handle of a 370-wide window: client (184, 5).
xdotool mousemove 284 105
pause
xdotool mousedown 1
sleep 0.3
for step in 1 2 3 4 5; do
  xdotool mousemove $((284 + 10 * step)) $((105 + 4 * step))
  sleep 0.05
done
pause
xdotool mouseup 1
wait_until 5 bash -c "xwininfo -id $(overlay_window) | grep -q 'Absolute upper-left X:  150'" ||
  fail "the edge drag did not move: $(window_geometry)"
read -r left top width height < <(window_geometry)
[ "$left $top $width $height" = "150 120 370 362" ] || fail "moved to $left $top $width $height"

echo "== arrows move by 10 (by 1 with Ctrl), plus and minus resize by 1"
# Presses the keys and waits for the window's place and size.
keys_give() {
  local keys=$1 expected=$2
  xdotool key $keys
  wait_until 5 geometry_becomes "$expected" || fail "after $keys: $(window_geometry), not $expected"
  pause
}
focus_overlay() {
  xdotool mousemove $((left + 5)) $((top + 150))
  pause
  if [ "$wm" = openbox ]; then
    xdotool windowactivate --sync "$(overlay_window)" 2>/dev/null || true
  fi
}
focus_overlay
keys_give Left "140 120 370 362"
keys_give ctrl+Left "139 120 370 362"
keys_give Down "139 130 370 362"
keys_give ctrl+Up "139 129 370 362"
keys_give Up "139 119 370 362"
keys_give ctrl+Down "139 120 370 362"
keys_give Right "149 120 370 362"
keys_give ctrl+Right "150 120 370 362"
# The frame keeps its free-drag proportion 340 : 332; the top-left corner
# stays, as it did in the last corner drag.
keys_give plus "150 120 371 362"
keys_give minus "150 120 370 362"
keys_give KP_Add "150 120 371 362"
keys_give KP_Subtract "150 120 370 362"

echo "== the wheel on a handle resizes by the wheel step"
# On the left handle's mark, which takes the pointer: 5 more frame pixels
# per notch away from the user, 5 fewer toward.
xdotool mousemove $((left + 20)) $((top + 180))
wait_until 5 pixel_becomes $((left + 5)) $((top + 180)) fff0f0 || fail "no hover mark at the left handle"
xdotool mousemove $((left + 5)) $((top + 180))
pause
xdotool click 4
wait_until 5 geometry_becomes "150 120 375 366" || fail "wheel up gave $(window_geometry)"
pause
xdotool click 5
wait_until 5 geometry_becomes "150 120 370 362" || fail "wheel down gave $(window_geometry)"
pause

echo "== Close stores the new guide list and rectangle"
menu_at_left_handle
xdotool key Up
pause
xdotool key Return
wait_gone
closed=$("$build/plenwick-settings" --print "$main")
echo "$closed"
grep -q "window 150 120 370 362" <<<"$closed" || fail "Close stored another rectangle"
grep -q "guides 0,2," <<<"$closed" || fail "Close stored another guide list"
cp "$main" "$E2E_WORK/after-close.pwk"

echo "== Alt+F4 stores the same"
start_overlay $((left + 14)) $((top + 100))
if [ "$wm" = openbox ]; then
  # Stored "On Top": the window manager keeps the window above; "On Top"
  # chosen from the menu takes that state away without moving it.
  xprop -id "$(overlay_window)" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    fail "On Top is not the window manager's stay-above state"
  menu_at_left_handle
  xdotool key Down
  pause
  xdotool key Return
  wait_until 5 bash -c "! xprop -id $(overlay_window) _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" ||
    fail "On Top was not taken away"
  [ "$(window_geometry)" = "$left $top $width $height" ] || fail "On Top moved the window"
  # Back on top, so that the stored state is as after Close.
  menu_at_left_handle
  xdotool key Down
  pause
  xdotool key Return
  wait_until 5 bash -c "xprop -id $(overlay_window) _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" ||
    fail "On Top was not given back"
fi
xdotool mousemove $((left + 5)) $((top + 150))
pause
if [ "$wm" = openbox ]; then
  xdotool windowactivate --sync "$(overlay_window)" 2>/dev/null || true
fi
xdotool key alt+F4
wait_gone
cmp "$main" "$E2E_WORK/after-close.pwk" || fail "Alt+F4 stored something else than Close"

echo "== the transparency level reaches the window's opacity property"
"$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 330x330 --at 100,100 --transparency 7
# Only a compositor shows the opacity: the outline blends with the window beneath.
[ "$wm" = xcompmgr ] && blended=1
start_overlay 114 200
# 77 of 255 as the window manager's 32-bit opacity: 0x4d4d4d4d.
xprop -id "$(overlay_window)" _NET_WM_WINDOW_OPACITY | grep -q 1296911693 ||
  fail "opacity not set: $(xprop -id "$(overlay_window)" _NET_WM_WINDOW_OPACITY)"
xdotool key alt+F4
wait_gone

if [ "$wm" = none ]; then
  echo "== the window follows a compositing manager starting and stopping"
  "$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 330x330 --at 100,100 --on-top
  blended=0
  start_overlay 114 200
  depth_is() {
    [ "$(timeout 10 xwininfo -id "$(overlay_window)" 2>/dev/null | awk '/Depth:/{print $2}')" = "$1" ]
  }
  start_xcompmgr
  compositor=${E2E_PIDS[-1]}
  # The overlay looks for a compositing manager every 2 seconds; a loaded
  # machine (the whole suite in parallel) can take several looks to answer.
  wait_until 20 depth_is 32 || fail "the window did not turn 32-bit when a compositor started"
  wait_until 5 pixel_becomes 215 150 "$red" || fail "no line under the compositor"
  [ "$(pixel_at "$shot" 180 180)" = ffffff ] || fail "the inside is not see-through under the compositor"
  kill "$compositor"
  wait_until 20 depth_is 24 || fail "the window did not return to the screen's depth"
  wait_until 5 pixel_becomes 215 150 "$red" || fail "no line once the compositor stopped"
  [ "$(pixel_at "$shot" 180 180)" = ffffff ] || fail "the inside is not see-through once the compositor stopped"
  kill -TERM "$overlay_pid"
  wait_gone
fi

echo "PASS ($wm)"
