#!/usr/bin/env bash
# End-to-end test under a Wayland compositor: a headless sway, the overlay
# through its XWayland, over a Wayland window (tests/wayland/wayland_probe)
# that logs what its pointer does. It checks that the overlay shows at the
# place it asks for, above the Wayland window and see-through inside; that a
# click inside the frame reaches the Wayland window where the XWayland hands
# the compositor the overlay's input region; that a drag by the top handle
# moves it and a press on the band does not reach the window beneath; and
# that the menu opens from the band and its "Close" closes the overlay,
# which stores where it was.
# sway refuses to run as root: as root, the test runs sway and its clients
# under a user made for it (plenwick-e2e).
# Usage: tests/wayland/sway_e2e.sh BUILD_DIR WAYLAND_PROBE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/sway_lib.sh"
build=$(cd "${1:?build folder}" && pwd)
probe=${2:?wayland_probe}

start_sway xwayland

overlay_geometry() {
  DISPLAY=$x_display window_geometry
}

echo "== a Wayland window beneath, logging its pointer"
blue=3366cc
session "$probe" --window beneath --colour "$blue" >"$E2E_WORK/probe.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 10 grep -q ready "$E2E_WORK/probe.log" || fail "the probe did not start: $(cat "$E2E_WORK/probe.log")"
wait_until 10 grabbed_pixel_becomes 640 360 "$blue" || fail "the Wayland window does not show"
windows | grep -q '^beneath 0 0 1280 720$' || fail "the Wayland window does not fill the output: $(windows)"

echo "== the overlay through XWayland, at its place, above the Wayland window"
main="$home/.config/Plenwick/gridData.pwk"
backup="$home/.config/Plenwick/gridData2.pwk"
session "$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 721x442 --at 300,150 --on-top
session env PLENWICK_BACKEND=x11 "$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
overlay_pid=$!
E2E_PIDS+=("$overlay_pid")
wait_until 20 test -s "$backup" || fail "the overlay did not start: $(cat "$E2E_WORK/plenwick.log")"
export DISPLAY=$x_display
wait_until 10 geometry_becomes "300 150 721 442" || fail "the overlay is at $(window_geometry)"
red=f00000
# The frame's line, 14 px inside the window (the band's last column), and the Wayland window
# through the frame's inside.
wait_until 10 grabbed_pixel_becomes 314 300 "$red" || fail "no frame line at 314,300 on the screen: $(pixel_at "$shot" 314 300); the overlay: $(window_geometry)"
[ "$(pixel_at "$shot" 500 300)" = "$blue" ] || fail "the frame's inside is not see-through: $(pixel_at "$shot" 500 300)"
cp "$shot" "$E2E_WORK/on-top.png"

echo "== a click inside the frame"
cursor set 600 400
pause
cursor press button1
cursor release button1
if wait_until 3 grep -q '^button 600 400 pressed' "$E2E_WORK/probe.log"; then
  echo "the Wayland window beneath took it"
else
  # Whether this XWayland gives the compositor the overlay's input region
  # at all, from its traced requests.
  trace="$home/xwayland-trace.log"
  if grep -q 'set_input_region' "$trace"; then
    fail "the click inside the frame did not reach the Wayland window: $(cat "$E2E_WORK/probe.log")"
  fi
  echo "NOT CHECKED: this XWayland ($(Xwayland -version 2>&1 | grep -m1 -o 'Version [0-9.]*'))" \
    "sends the compositor no input region for any window (traced), so a click inside an" \
    "XWayland window cannot reach a Wayland window beneath it; XWayland 23.1 and later send it."
fi

echo "== a drag by the top handle moves the overlay"
# The top handle's centre: client (360, 5) of the 721-wide window.
: >"$E2E_WORK/probe.log"
cursor set 660 175
pause
cursor set 660 155
pause
cursor press button1
sleep 0.3
for step in 1 2 3 4 5; do
  cursor set $((660 - 20 * step)) $((155 + 10 * step))
  sleep 0.05
done
pause
cursor release button1
wait_until 10 geometry_becomes "200 200 721 442" || fail "the drag moved the overlay to $(window_geometry)"
wait_until 10 grabbed_pixel_becomes 214 350 "$red" || fail "no frame line at 214,350 after the drag"
[ "$(pixel_at "$shot" 314 300)" = "$blue" ] || fail "the frame's old place still shows a line"
windows | grep -q '^beneath 0 0 1280 720$' || fail "the Wayland window moved: $(windows)"
! grep -q '^button' "$E2E_WORK/probe.log" || fail "a press on the band reached the Wayland window: $(cat "$E2E_WORK/probe.log")"
cp "$shot" "$E2E_WORK/dragged.png"

echo "== the menu from the band, and its Close"
# A right click on the top handle of the window at (200, 200).
cursor set 560 225
pause
cursor set 560 205
pause
cursor press button3
cursor release button3
wait_until 10 bash -c "[ \$(xdotool search --onlyvisible --class plenwick | wc -l) -ge 2 ]" ||
  fail "the menu did not open"
menu=$(xdotool search --onlyvisible --class plenwick | while read -r id; do
  [ "$id" = "$(overlay_window)" ] || echo "$id"
done | head -n1)
read -r mx my mw mh < <(xwininfo -id "$menu" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
  /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
echo "menu at $mx,$my, $mw x $mh"
grab
cp "$shot" "$E2E_WORK/menu.png"
[ "$(pixel_at "$shot" $((mx + mw / 2)) $((my + mh / 2)))" != "$blue" ] || fail "the menu does not show on the screen"
# Close is the last item.
cursor set $((mx + 30)) $((my + mh - 12))
pause
cursor press button1
cursor release button1
wait_until 10 bash -c "! kill -0 $overlay_pid" || fail "Close did not close the overlay"
wait "$overlay_pid" || fail "the overlay ended with status $?"
"$build/plenwick-settings" --print "$main" | grep -q '^window 200 200 721 442$' ||
  fail "the stored place is not the dragged one: $("$build/plenwick-settings" --print "$main")"
[ -z "${E2E_KEEP:-}" ] || cp -r "$E2E_WORK" "$E2E_KEEP"
echo "PASS"
