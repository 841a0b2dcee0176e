#!/usr/bin/env bash
# End-to-end test of the overlay on its own layer surface under a headless
# sway, over a Wayland window (tests/wayland/wayland_probe) that logs what
# its pointer does, driven by a second probe's virtual pointer and keyboard
# (sway's own cursor commands do not move a held pointer):
# - the start says it took the layer surface; its message about the keys
#   shows above the overlay, which is back above every window after it;
# - the overlay shows at its stored place, above the window and see-through
#   inside; a click inside the frame reaches the window;
# - a drag by the top handle moves it step by step (a screenshot after each
#   step of the pointer, the button still held); clicked, it takes the
#   keyboard, and the arrow keys move it;
# - the menu opens beside the pointer, Escape dismisses it, its keys reach
#   Lock; locked, a click on the band reaches the window; a second start
#   unlocks it;
# - a drag onto a second output moves the surface there; wheel notches on a
#   corner's mark resize it, none reaching the window; a signal ends it,
#   the place kept.
# Usage: tests/wayland/overlay_layer_e2e.sh BUILD_DIR WAYLAND_PROBE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/sway_lib.sh"
build=$(cd "${1:?build folder}" && pwd)
probe=${2:?wayland_probe}

start_sway

echo "== a Wayland window beneath, and a pointer and keyboard to drive"
blue=3366cc
red=f00000
session "$probe" --window beneath --colour "$blue" >"$E2E_WORK/probe.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 10 grep -q ready "$E2E_WORK/probe.log" || fail "the probe did not start: $(cat "$E2E_WORK/probe.log")"
start_driver "$probe"
layout="1280 720"
# The pointer to a place, from a few pixels off first (sway moves the
# pointer's focus on a second motion).
point() {
  drive move "$(($1 - 3))" "$(($2 + 3))" $layout
  drive move "$1" "$2" $layout
  pause
}
# Whether the program shows a window of its own (a message), and whether a
# screenshot's pixel is not of a colour.
message_shows() {
  windows | grep -q '^Plenwick '
}
no_message() {
  ! message_shows
}
grabbed_pixel_leaves() {
  grab && [ "$(pixel_at "$shot" "$1" "$2")" != "$3" ]
}
# Closes the program's message by its OK button, at the box's bottom right,
# once it shows.
close_message() {
  wait_until 10 message_shows || fail "no message: $(windows)"
  local name x y w h
  read -r name x y w h < <(windows | grep '^Plenwick ' | head -n1)
  point $((x + w - 53)) $((y + h - 24))
  drive press
  drive release
  wait_until 10 no_message || fail "the message did not close: $(windows)"
}
wait_until 10 grabbed_pixel_becomes 640 360 "$blue" || fail "the Wayland window does not show"

echo "== the start: on the layer surface, its message above the overlay"
folder="$home/.config/Plenwick"
main="$folder/gridData.pwk"
session "$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 721x442 --at 300,150
session "$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 20 message_shows || fail "no message at start: $(cat "$E2E_WORK/plenwick.log")"
grep -q "layer surface above every window" "$E2E_WORK/plenwick.log" ||
  fail "the start did not say it took the layer surface: $(cat "$E2E_WORK/plenwick.log")"
read -r _ mx my mw mh < <(windows | grep '^Plenwick ' | head -n1)
grab
cp "$shot" "$E2E_WORK/message.png"
# The guides' lines cross the message's box: none shows over it.
convert "$shot" -crop "${mw}x${mh}+${mx}+${my}" "$E2E_WORK/message-box.png"
[ "$(count_colour "$E2E_WORK/message-box.png" "$red")" = 0 ] ||
  fail "the overlay's lines show over the message"
close_message

echo "== above the window, see-through inside; a click inside reaches the window"
wait_until 10 grabbed_pixel_becomes 314 300 "$red" || fail "no frame line at 314,300: $(pixel_at "$shot" 314 300)"
[ "$(pixel_at "$shot" 400 300)" = "$blue" ] || fail "the frame's inside is not see-through"
: >"$E2E_WORK/probe.log"
point 500 300
drive press
drive release
wait_until 5 grep -q '^button 500 300 pressed' "$E2E_WORK/probe.log" ||
  fail "the click inside did not reach the window: $(cat "$E2E_WORK/probe.log")"

echo "== a drag by the top handle, shown at every step"
: >"$E2E_WORK/probe.log"
# The top handle's centre: client (360, 5) of the window at (300, 150).
point 660 155
drive press
for step in 1 2 3 4 5; do
  drive move $((660 - 20 * step)) $((155 + 10 * step)) $layout
  x=$((314 - 20 * step))
  y=$((300 + 10 * step))
  wait_until 5 grabbed_pixel_becomes "$x" "$y" "$red" ||
    fail "step $step: no frame line at $x,$y while the button is held: $(pixel_at "$shot" "$x" "$y")"
  cp "$shot" "$E2E_WORK/drag-$step.png"
  [ "$(pixel_at "$shot" $((x + 20)) "$y")" != "$red" ] || fail "step $step: the line stayed behind"
done
drive release
! grep -q '^button' "$E2E_WORK/probe.log" || fail "the drag reached the window: $(cat "$E2E_WORK/probe.log")"
# The window is now at (200, 200): its frame 691 x 412 from (215, 215).

echo "== the keyboard on demand: a click on a corner's mark, then the arrows move it"
# The bottom-right corner's (a corner clicked is also where the wheel's
# resizing keeps the frame).
point 915 636
drive press
drive release
drive key Down
wait_until 5 grabbed_pixel_becomes 500 224 "$red" || fail "Down did not move the frame's top line to 224"
[ "$(pixel_at "$shot" 500 214)" != "$red" ] || fail "the top line stayed at 214"
drive key Up
wait_until 5 grabbed_pixel_becomes 500 214 "$red" || fail "Up did not bring it back"
# Held down, Down repeats at the compositor's rate (25 a second after
# 600 ms): over a second, several steps of 10 px; let go, it stops.
drive hold Down
sleep 1.2
drive let Down
sleep 0.3
grab
moved=$(convert "$shot" -crop 1x400+500+215 txt:- | grep -i -m1 '#F00000' | cut -d, -f2 | cut -d: -f1 || true)
[ -n "$moved" ] && [ "$moved" -ge 30 ] || fail "a held Down moved the top line by ${moved:-nothing}, not several steps"
sleep 0.5
grabbed_pixel_becomes 500 $((215 + moved)) "$red" || fail "the repeat went on after the key was let go"
for step in $(seq 1 $(((moved + 1) / 10))); do
  drive key Up
done
wait_until 5 grabbed_pixel_becomes 500 214 "$red" || fail "Up did not bring it back after the repeat"

echo "== the menu: beside the pointer, Escape dismisses it, Lock by its keys"
menu_background=f0f0f0
open_menu() {
  point 560 205
  cursor press button3
  cursor release button3
  wait_until 5 grabbed_pixel_becomes 565 215 "$menu_background" || fail "no menu at 560,205: $(pixel_at "$shot" 565 215)"
}
open_menu
cp "$shot" "$E2E_WORK/menu.png"
drive key Escape
wait_until 5 grabbed_pixel_leaves 565 215 "$menu_background" ||
  fail "Escape did not dismiss the menu"
open_menu
# Up from no row: Close; again: Lock.
drive key Up
drive key Up
drive key Return
wait_until 5 grep -q 'locked = true' "$folder/plenwick.toml" || fail "Lock did not lock: $(cat "$folder/plenwick.toml")"
# Locked with no key to unlock it: how to get it back is said.
close_message
wait_until 5 grabbed_pixel_becomes 214 300 "$red" || fail "the overlay is not above the window again"
: >"$E2E_WORK/probe.log"
# The top outline, one of the band's painted pixels.
point 500 214
drive press
drive release
wait_until 5 grep -q '^button 500 214 pressed' "$E2E_WORK/probe.log" ||
  fail "locked, a click on the band did not reach the window: $(cat "$E2E_WORK/probe.log")"
said=$(session "$build/plenwick" 2>&1 || true)
[[ "$said" == *"unlocked"* ]] || fail "the second start said: $said"
wait_until 5 grep -q 'locked = false' "$folder/plenwick.toml" || fail "the second start did not unlock"
close_message

echo "== onto a second output by a drag"
session swaymsg create_output >/dev/null
session swaymsg output HEADLESS-2 mode 1280x720 position 1280 0 >/dev/null
layout="2560 720"
: >"$E2E_WORK/probe.log"
point 560 205
drive press
for x in 800 1100 1400 1700; do
  drive move "$x" $((205 - (x - 560) / 12)) $layout
  pause
done
drive move 1700 105 $layout
drive release
# The window at (1700 - 360, 105 - 5) = (1340, 100): its outline at 1354 on
# the second output.
wait_until 10 grabbed_pixel_becomes 1354 300 "$red" || fail "no frame line at 1354,300: $(pixel_at "$shot" 1354 300)"
cp "$shot" "$E2E_WORK/second-output.png"
[ "$(pixel_at "$shot" 1353 300)" != "$red" ] || fail "the line is not where the drag put it"

echo "== wheel notches on the bottom-right corner's mark resize the frame"
: >"$E2E_WORK/probe.log"
point 2055 536
for notch in 1 2 3; do
  cursor press button4
  cursor release button4
  pause
done
# The frame's right edge moved right of where it was, the pointer left
# inside: the notches after the first were the overlay's too. (The window
# at (1340, 100): its corner handle's centre at (2055, 536).)
wait_until 5 grabbed_pixel_leaves 2045 300 "$red" ||
  fail "the right edge did not move"
cp "$shot" "$E2E_WORK/wheel.png"
! grep -q '^axis' "$E2E_WORK/probe.log" || fail "a notch reached the window: $(cat "$E2E_WORK/probe.log")"

echo "== a signal closes it, the place kept"
# The program itself (the session's wrapper is a shell of the test's).
overlay_pid=$(pgrep -n -x plenwick)
kill -TERM "$overlay_pid"
wait_until 10 bash -c "! kill -0 $overlay_pid" || fail "the overlay did not end"
stored=$(session "$build/plenwick-settings" --print "$main" | head -n1)
# Where the drag put it, as wide as the notches made it (the wheel keeps
# the proportion around the frame).
read -r _ sx _ sw _ <<<"$stored"
[ "$sx" = 1340 ] && [ "$sw" -gt 721 ] || fail "the stored place is $stored"
[ -z "${E2E_KEEP:-}" ] || cp -r "$E2E_WORK" "$E2E_KEEP"
echo "PASS"
