#!/usr/bin/env bash
# End-to-end test under Xvfb with openbox (and with xcompmgr too): Fit lays
# the frame's guides on what is beneath them. F gives a plain X window's
# content area exactly; Shift+F, and Fit > Picture Beneath from the menu,
# the photograph a viewer shows on a grey canvas, to the pixel; Fit > Screen
# the screen, the band on it; over a window of flat colour Shift+F says "No
# picture found beneath the frame" and changes nothing.
# Usage: tests/e2e/fit_e2e.sh BUILD_DIR [openbox|xcompmgr]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(cd "${1:?build folder}" && pwd)
mode=${2:-openbox}

start_xvfb
start_openbox
if [ "$mode" = xcompmgr ]; then
  start_xcompmgr
fi
use_private_home
shot="$E2E_WORK/shot.png"

# A "photograph" of 437 x 291 at (131, 97) of a 900 x 600 grey canvas.
canvas="$E2E_WORK/canvas.png"
convert -seed 7 -size 900x600 xc:'#808080' \( -size 437x291 plasma:fractal \) \
  -geometry +131+97 -composite "$canvas"
display -title viewer -geometry +200+150 "$canvas" >"$E2E_WORK/display.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 20 bash -c "xdotool search --onlyvisible --name '^viewer\$'" || fail "the viewer did not map"
# A plain white window of flat colour, elsewhere.
xev -name plain -geometry 500x400+1200+300 >/dev/null 2>&1 &
E2E_PIDS+=($!)
wait_until 20 bash -c "xdotool search --onlyvisible --name '^plain\$'" || fail "the plain window did not map"
sleep 0.5

# The content area of a window by its name: "x y width height" of its client.
client_area() {
  timeout 10 xwininfo -id "$(xdotool search --onlyvisible --name "^$1\$" | head -n1)" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2}
      END{print x, y, w, h}'
}
read -r vx vy vw vh < <(client_area viewer)
[ "$vw $vh" = "900 600" ] || fail "the viewer shows the canvas at $vw x $vh"
read -r px py pw ph < <(client_area plain)
echo "viewer's content at $vx,$vy; the plain window's at $px,$py ${pw}x$ph"

overlay_pid=
border=--border-inside
start_overlay_at() {
  "$build/plenwick-settings" "$main" --guides 0 --grid 0 $border --on-top \
    --size "$3x$4" --at "$1,$2"
  rm -f "$backup"
  "$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
  overlay_pid=$!
  E2E_PIDS+=("$overlay_pid")
  wait_until 15 test -s "$backup" || fail "the backup file was not written"
  wait_until 10 geometry_becomes "$1 $2 $3 $4" || fail "the overlay is at $(window_geometry)"
  overlay=$(timeout 10 xdotool search --onlyvisible --name '^Plenwick$' | head -n1)
}
# The overlay's window: found once, as a message box has its name too.
overlay=
overlay_window() {
  if [ -n "$overlay" ]; then
    echo "$overlay"
  else
    timeout 10 xdotool search --onlyvisible --name '^Plenwick$' 2>/dev/null | head -n1
  fi
}
stop_overlay() {
  kill -TERM "$overlay_pid"
  wait "$overlay_pid" || true
  overlay=
}

echo "== F: the guides on the viewer's content area"
start_overlay_at $((vx + 300)) $((vy + 150)) 300 250
key_to_overlay f
want=$(window_for "$vx" "$vy" 900 600)
wait_until 10 geometry_becomes "$want" || fail "F gave $(window_geometry), not $want"
echo "window: $(window_geometry)"

echo "== Shift+F: the guides on the photograph, to the pixel"
key_to_overlay shift+f
want=$(window_for $((vx + 131)) $((vy + 97)) 437 291)
wait_until 10 geometry_becomes "$want" || fail "Shift+F gave $(window_geometry), not $want"
echo "window: $(window_geometry)"
pause
screenshot "$E2E_WORK/picture-fit.png"
# Stored as it is on screen.
stop_overlay
"$build/plenwick-settings" --print "$main" | grep -q "^window $want\$" ||
  fail "the stored window is not the fitted one: $("$build/plenwick-settings" --print "$main")"

echo "== the border outside: the frame is still what it fits (the outline one pixel around it)"
border=
start_overlay_at $((vx + 300)) $((vy + 150)) 300 250
key_to_overlay f
want=$(window_for "$vx" "$vy" 900 600)
wait_until 10 geometry_becomes "$want" || fail "F gave $(window_geometry), not $want (border outside)"
key_to_overlay shift+f
want=$(window_for $((vx + 131)) $((vy + 97)) 437 291)
wait_until 10 geometry_becomes "$want" || fail "Shift+F gave $(window_geometry), not $want (border outside)"
echo "window: $(window_geometry), border outside"
# The outline: one pixel outside the photograph's edge pixels.
pause
screenshot "$shot"
[ "$(pixel_at "$shot" $((vx + 130)) $((vy + 200)))" = f00000 ] ||
  fail "no outline one pixel left of the photograph: $(pixel_at "$shot" $((vx + 130)) $((vy + 200)))"
stop_overlay
border=--border-inside

echo "== Fit > Picture Beneath from the menu"
start_overlay_at $((vx + 300)) $((vy + 150)) 300 250
read -r x y w _ < <(window_geometry)
menu_at_mark $((x + w / 2)) $((y + 5)) $((x + w / 2)) $((y + 25))
# From the bottom: Close, Lock, Fit; its second item.
xdotool key Up Up Up Right
pause
xdotool key Down Return
want=$(window_for $((vx + 131)) $((vy + 97)) 437 291)
wait_until 10 geometry_becomes "$want" || fail "Fit > Picture Beneath gave $(window_geometry), not $want"
echo "window: $(window_geometry)"

echo "== Fit > Screen: the whole window on the screen"
read -r x y w _ < <(window_geometry)
menu_at_mark $((x + w / 2)) $((y + 5)) $((x + w / 2)) $((y + 25))
xdotool key Up Up Up Right
pause
xdotool key Down Down Return
wait_until 10 geometry_becomes "0 0 1920 1080" || fail "Fit > Screen gave $(window_geometry)"
stop_overlay

echo "== over a window of flat colour: F its content area; Shift+F says so and changes nothing"
start_overlay_at $((px + 100)) $((py + 80)) 300 250
key_to_overlay f
want=$(window_for "$px" "$py" "$pw" "$ph")
wait_until 10 geometry_becomes "$want" || fail "F gave $(window_geometry), not $want"
key_to_overlay shift+f
wait_until 10 bash -c "[ \$(xdotool search --onlyvisible --name '^Plenwick\$' | wc -l) -ge 2 ]" ||
  fail "no message box"
screenshot "$E2E_WORK/message.png"
box=$(xdotool search --onlyvisible --name '^Plenwick$' | while read -r id; do
  [ "$id" = "$(overlay_window)" ] || echo "$id"
done | head -n1)
[ -n "$box" ] || fail "no message box beside the overlay"
[ "$(window_geometry)" = "$want" ] || fail "the window changed: $(window_geometry)"
[ -z "${E2E_KEEP:-}" ] || cp -r "$E2E_WORK" "$E2E_KEEP"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
wait_until 10 bash -c "[ \$(xdotool search --onlyvisible --name '^Plenwick\$' | wc -l) -le 1 ]" ||
  fail "the message box did not close"
stop_overlay
echo PASS
