#!/usr/bin/env bash
# End-to-end test of the overlay's layer surface on a scaled output under a
# headless sway, over a Wayland window (tests/wayland/wayland_probe):
# - at scale 1, Shift+F (the keyboard taken by a click on a corner's mark)
#   fits the frame to a picture shown in the window beneath, read through
#   the compositor's screen copy: the frame's outline one pixel around it;
# - at scale 2, placed at an odd device pixel with an odd size, the screen
#   shows plenwick-render's picture at scale 2 exactly, pixel for pixel
#   (the chrome at the output's scale, every line one device pixel), also
#   after a drag by the top handle to another odd place; there a click
#   inside reaches the window beneath, the menu opens beside the pointer
#   and Escape closes it, and a wheel notch on a corner's mark resizes the
#   frame;
# - at scale 1.5 the buffer has the device pixels (723 x 444 for a
#   721 x 442 picture one pixel into it) and a viewport of the logical size
#   (482 x 296), as the client's own log of its requests shows; a click
#   inside the frame reaches the window beneath and one on the band does
#   not;
# - the compositor ending half a second after a change (an arrow key): the
#   overlay ends, the change kept.
# Usage: tests/wayland/overlay_scale_e2e.sh BUILD_DIR WAYLAND_PROBE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/sway_lib.sh"
build=$(cd "${1:?build folder}" && pwd)
probe=${2:?wayland_probe}

start_sway
blue=3366cc
red=f00000
# A picture of 237 x 151 at (700, 420) in the window beneath.
session "$probe" --window beneath --colour "$blue" --picture 700 420 237 151 d9a441 \
  >"$E2E_WORK/probe.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 10 grep -q ready "$E2E_WORK/probe.log" || fail "the probe did not start: $(cat "$E2E_WORK/probe.log")"
start_driver "$probe"
folder="$home/.config/Plenwick"
main="$folder/gridData.pwk"
session "$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 721x442 --at 301,151
# No keys: no message about them over the picture.
printf "[hotkeys]\nshow_hide = ''\nlock = ''\n" >"$folder/plenwick.toml"
[ ${#as_user[@]} -eq 0 ] || chown plenwick-e2e "$folder/plenwick.toml"

# Starts the overlay, its requests to the compositor logged.
start_overlay() {
  # Emptied here: the background start's own redirection may come after the
  # first look at the log.
  : >"$E2E_WORK/plenwick.log"
  session env WAYLAND_DEBUG=client "$build/plenwick" >>"$E2E_WORK/plenwick.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_until 20 grep -q 'wl_surface@[0-9]*\.attach' "$E2E_WORK/plenwick.log" ||
    fail "the overlay shows nothing: $(tail -n 20 "$E2E_WORK/plenwick.log")"
}
stop_overlay() {
  local pid
  pid=$(pgrep -n -x plenwick)
  kill -TERM "$pid"
  wait_until 10 bash -c "! kill -0 $pid" || fail "the overlay did not end"
}

echo "== at scale 1: Shift+F fits the frame to the picture beneath"
start_overlay
wait_until 10 grabbed_pixel_becomes 315 300 "$red" || fail "the overlay does not show"
# A click on the bottom-right corner's mark gives it the keyboard.
drive move 1010 589 1280 720
drive move 1013 586 1280 720
pause
drive press
drive release
drive key f shift
# The frame is the picture: its outline one pixel outside (the border
# outside), nothing of it inside.
wait_until 10 grabbed_pixel_becomes 699 500 "$red" ||
  fail "no outline at 699,500 after Shift+F: $(pixel_at "$shot" 699 500)"
[ "$(pixel_at "$shot" 937 500)" = "$red" ] || fail "no outline at 937,500"
[ "$(pixel_at "$shot" 800 419)" = "$red" ] || fail "no outline at 800,419"
[ "$(pixel_at "$shot" 700 500)" = d9a441 ] || fail "the outline lies on the picture"
cp "$shot" "$E2E_WORK/fit.png"
stop_overlay
stored=$(session "$build/plenwick-settings" --print "$main" | head -n1)
[ "$stored" = "window 685 405 267 181" ] || fail "the stored window is $stored"
session "$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 721x442 --at 301,151

echo "== at scale 2: the renderer's picture at scale 2, pixel for pixel"
session swaymsg output HEADLESS-1 scale 2 >/dev/null
start_overlay
# The picture the overlay shows: the renderer's over the window's colour.
(cd "$E2E_WORK" && "$build/plenwick-render" "$main" rendered.png --scale 2 2>/dev/null)
convert -size 721x442 "xc:#$blue" "$E2E_WORK/rendered.png" -composite "$E2E_WORK/expected.png"
# Whether the screen shows it with its top-left at ($1, $2).
same() {
  grab && convert "$shot" -crop "721x442+$1+$2" +repage "$E2E_WORK/shown.png" &&
    [ "$(compare -metric AE "$E2E_WORK/expected.png" "$E2E_WORK/shown.png" null: 2>&1)" = 0 ]
}
wait_until 10 same 301 151 || fail "the screen differs from the renderer's picture in $(compare \
  -metric AE "$E2E_WORK/expected.png" "$E2E_WORK/shown.png" null: 2>&1) pixels"
[ "$(count_colour "$E2E_WORK/shown.png" "$red")" -gt 1000 ] || fail "the picture has no lines"
cp "$shot" "$E2E_WORK/scale2.png"
# A drag by the top handle (its centre at client (360, 15) with the band
# of scale 2), the driver's places given in device pixels of the whole
# output: the picture follows to the device pixel, an odd one included.
drive move 661 170 1280 720
drive move 661 166 1280 720
pause
drive press
sleep 0.3
drive move 641 176 1280 720
pause
drive move 621 187 1280 720
pause
# (A quick press and release on an edge handle is a click: the menu.)
drive release
# The pointer away, the handle's mark gone with it.
drive move 1200 700 1280 720
# The readouts may change with a drag (the ratio shown is the frame's own
# then): the picture after it is the renderer's of what the overlay stores.
# Moved, and the top handle's mark (at (621, 187)) gone with the pointer.
outline_moved() {
  grab && [ "$(pixel_at "$shot" 290 400)" = "$red" ] && [ "$(pixel_at "$shot" 330 400)" != "$red" ] &&
    [ "$(pixel_at "$shot" 621 187)" = "$blue" ]
}
wait_until 10 outline_moved || fail "the frame's left line is not at 290 after the drag"
cp "$shot" "$E2E_WORK/dragged.png"
stop_overlay
(cd "$E2E_WORK" && "$build/plenwick-render" "$main" rendered.png --scale 2 2>/dev/null)
convert -size 721x442 "xc:#$blue" "$E2E_WORK/rendered.png" -composite "$E2E_WORK/expected.png"
convert "$E2E_WORK/dragged.png" -crop 721x442+261+172 +repage "$E2E_WORK/shown.png"
differ=$(compare -metric AE "$E2E_WORK/expected.png" "$E2E_WORK/shown.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "after the drag by (-40, +21) the screen differs in $differ pixels"

echo "== at scale 2: a click inside passes, the menu opens and Escape closes it, the wheel resizes"
start_overlay
wait_until 10 grabbed_pixel_becomes 290 400 "$red" || fail "the overlay is not where it was stored"
: >"$E2E_WORK/probe.log"
drive move 603 397 1280 720
drive move 600 400 1280 720
pause
drive press
drive release
wait_until 5 grep -q '^button .* pressed' "$E2E_WORK/probe.log" ||
  fail "a click inside the frame did not reach the window: $(cat "$E2E_WORK/probe.log")"
# A right click on the top handle's centre (621, 187): the menu there.
drive move 621 191 1280 720
drive move 621 187 1280 720
pause
cursor press button3
cursor release button3
wait_until 5 grabbed_pixel_becomes 631 207 f0f0f0 || fail "no menu at 621,187: $(pixel_at "$shot" 631 207)"
cp "$shot" "$E2E_WORK/menu2.png"
menu_gone() {
  grab && [ "$(pixel_at "$shot" 631 207)" != f0f0f0 ]
}
drive key Escape
wait_until 5 menu_gone || fail "Escape did not close the menu"
# A wheel notch on the bottom-right corner's mark (970, 602): the frame's
# right line (at 951) moves.
: >"$E2E_WORK/probe.log"
drive move 966 598 1280 720
drive move 970 602 1280 720
pause
cursor press button4
cursor release button4
line_moved() {
  grab && [ "$(pixel_at "$shot" 951 400)" != "$red" ]
}
wait_until 5 line_moved || fail "a wheel notch did not move the frame's right line"
! grep -q '^axis' "$E2E_WORK/probe.log" || fail "the notch reached the window: $(cat "$E2E_WORK/probe.log")"
stop_overlay

echo "== at scale 1.5: a buffer of device pixels under a viewport of the logical size"
session "$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 721x442 --at 301,151
session swaymsg output HEADLESS-1 scale 1.5 >/dev/null
start_overlay
grep -q 'create_buffer(new id wl_buffer@[0-9]*, 0, 723, 444, 2892,' "$E2E_WORK/plenwick.log" ||
  fail "no buffer of 723 x 444: $(grep create_buffer "$E2E_WORK/plenwick.log" | tail -n 3)"
grep -q 'wp_viewport@[0-9]*\.set_destination(482, 296)' "$E2E_WORK/plenwick.log" ||
  fail "no viewport of 482 x 296: $(grep set_destination "$E2E_WORK/plenwick.log" | tail -n 3)"
grep -q 'set_margin(100, 0, 0, 200)' "$E2E_WORK/plenwick.log" ||
  fail "not at the margins (200, 100): $(grep set_margin "$E2E_WORK/plenwick.log" | tail -n 3)"
# Clicks: sway's cursor commands take logical pixels. Inside the frame,
# and on the frame's left line: the renderer's first red pixel of the
# picture's row 300, in the logical pixel that holds it.
(cd "$E2E_WORK" && "$build/plenwick-render" "$main" rendered15.png --scale 1.5 2>/dev/null)
convert "$E2E_WORK/rendered15.png" -crop 100x1+0+300 txt:- >"$E2E_WORK/row.txt"
line=$(grep -i '#F00000' "$E2E_WORK/row.txt" | head -n1 | cut -d, -f1 || true)
[ -n "$line" ] || fail "no line in the renderer's picture at scale 1.5"
logical_x=$(python3 -c "print((301 + $line) * 2 // 3)")
logical_y=$(python3 -c "print((151 + 300) * 2 // 3)")
click_logical() {
  : >"$E2E_WORK/probe.log"
  cursor set "$1" "$(python3 -c "print($2 - 4)")"
  pause
  cursor set "$1" "$2"
  pause
  cursor press button1
  cursor release button1
}
click_logical 400.5 300.5
wait_until 5 grep -q '^button .* pressed' "$E2E_WORK/probe.log" ||
  fail "a click inside the frame did not reach the window: $(cat "$E2E_WORK/probe.log")"
click_logical "$logical_x.5" "$logical_y.5"
sleep 1
! grep -q '^button' "$E2E_WORK/probe.log" ||
  fail "a click on the frame's line reached the window: $(cat "$E2E_WORK/probe.log")"
grab
cp "$shot" "$E2E_WORK/scale1.5.png"
stop_overlay
echo "== the compositor ends half a second after a change: the change is kept"
session swaymsg output HEADLESS-1 scale 1 >/dev/null
session "$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 721x442 --at 300,150
start_overlay
drive move 912 639 1280 720
drive move 915 636 1280 720
pause
drive press
drive release
drive key Down
wait_until 5 grabbed_pixel_becomes 500 174 "$red" || fail "Down did not move the frame's top line to 174"
# Qt ends the program at once when its Wayland connection breaks, with no
# chance to save on the way out: the overlay saves a change soon instead.
sleep 0.5
kill -TERM "$sway_pid"
wait_until 10 bash -c "! pgrep -x plenwick" || fail "the overlay did not end with its compositor"
stored=$(session "$build/plenwick-settings" --print "$main" | head -n1)
[ "$stored" = "window 300 160 721 442" ] || fail "the change was lost: $stored"
[ -z "${E2E_KEEP:-}" ] || cp -r "$E2E_WORK" "$E2E_KEEP"
echo "PASS"
