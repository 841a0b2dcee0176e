#!/usr/bin/env bash
# End-to-end test under Xvfb with openbox: an overlay that stays out of the
# way. A ratio too tall for the screen gives the largest frame of it; the
# dialogs an On-Top overlay opens ("Save Picture...", Color > "Custom...")
# are above it and transient for it; Shift+F10 and the menu key open the
# menu; without a compositing manager the Transparent items cannot be
# chosen; showing it by key or by a second start leaves the keyboard with
# the program in use; a wheel gesture on a mark resizes with every notch and
# none reaches the window beneath; the overlay is on every workspace, also
# after it was hidden and shown; locked (Ctrl+Alt+L), every click and wheel
# turn passes through it to the window beneath.
# Usage: tests/e2e/out_of_way_e2e.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(cd "${1:?build folder}" && pwd)

start_xvfb
start_openbox
use_private_home
shot="$E2E_WORK/shot.png"

# A 691 x 412 frame at (300, 200), on top.
"$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 721x442 --at 300,200 --on-top
"$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
overlay_pid=$!
E2E_PIDS+=("$overlay_pid")
wait_until 15 test -s "$backup" || fail "the backup file was not written"
wait_until 10 geometry_becomes "300 200 721 442" || fail "the window is $(window_geometry)"

# Opens the menu with a right click on the top handle's mark of the window
# at ($1, $2), $3 wide.
open_menu() {
  menu_at_mark $(($1 + $3 / 2)) $(($2 + 5)) $(($1 + $3 / 2)) $(($2 + 25))
}

echo "== Width/Height > 1:3 on a frame whose fit (412 x 1236) is taller than the screen"
open_menu 300 200 721
# From the bottom: Close, Lock, Fit, Presets, Save Picture..., Help, Border,
# Transparent, Color, Zero Point, Width/Height.
xdotool key Up Up Up Up Up Up Up Up Up Up Up Right
pause
# Its items from the bottom: 1/sqrt(2), 4:5, 3:5, 3:4, 2:3, 1:3.
xdotool key Up Up Up Up Up Up Return
# 350 x 1050 inside the band: the top-left corner (the zero point's) as far
# as the screen allows.
wait_until 10 geometry_becomes "300 0 380 1080" || fail "1:3 gave $(window_geometry)"
echo "window: $(window_geometry)"

echo "== Save Picture... of an overlay on top"
open_menu 300 0 380
xdotool key Up Up Up Up Up Return
check_dialog_above "Save Picture"

echo "== Color > Custom... of an overlay on top"
open_menu 300 0 380
xdotool key Up Up Up Up Up Up Up Up Up Right
pause
xdotool key Up Return
check_dialog_above "Line Colour"

echo "== Shift+F10 and the menu key open the menu while the overlay has the keyboard"
menu_count() {
  xdotool search --onlyvisible --class plenwick 2>/dev/null | wc -l
}
for key in shift+F10 Menu; do
  xdotool windowactivate --sync "$(overlay_window)" 2>/dev/null || true
  wait_until 5 bash -c "[ \$(xdotool getactivewindow) = $(overlay_window) ]" || fail "the overlay has no keyboard"
  before=$(menu_count)
  xdotool key "$key"
  wait_until 5 bash -c "[ \$(xdotool search --onlyvisible --class plenwick | wc -l) -gt $before ]" ||
    fail "$key opened no menu"
  xdotool key Escape
  wait_until 5 bash -c "[ \$(xdotool search --onlyvisible --class plenwick | wc -l) -le $before ]" ||
    fail "the menu $key opened did not close"
  echo "$key: the menu opened"
done

echo "== no compositing manager: Transparent's items are greyed"
open_menu 300 0 380
# From the bottom: Close, Lock, Fit, Presets, Save Picture..., Help, Border,
# Transparent.
xdotool key Up Up Up Up Up Up Up Up Right
pause
xdotool key Up Return  # 70%, if it could be chosen
pause
xdotool key Escape Escape
pause
if xprop -id "$(overlay_window)" _NET_WM_WINDOW_OPACITY | grep -q '='; then
  fail "an opacity was set without a compositing manager to show it"
fi

echo "== the show/hide key and a second start leave the keyboard where it is"
start_window_beneath
editor=$(xdotool search --onlyvisible --name 'Event Tester' | head -n1)
xdotool windowactivate --sync "$editor"
wait_until 5 bash -c "[ \$(xdotool getactivewindow) = $editor ]" || fail "the window beneath has no keyboard"
xdotool key ctrl+alt+g
wait_until 5 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Plenwick\$')\" ]" ||
  fail "Ctrl+Alt+G did not hide the overlay"
xdotool key ctrl+alt+g
wait_until 5 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Plenwick\$')\" ]" ||
  fail "Ctrl+Alt+G did not show the overlay"
pause
[ "$(xdotool getactivewindow)" = "$editor" ] || fail "showing the overlay took the keyboard"
"$build/plenwick" >"$E2E_WORK/second.log" 2>&1 || fail "the second start failed"
pause
[ "$(xdotool getactivewindow)" = "$editor" ] || fail "a second start took the keyboard"
# The arrow keys reach the program in use, not the overlay.
before=$(window_geometry)
xdotool key Right
pause
[ "$(window_geometry)" = "$before" ] || fail "an arrow key moved the overlay"

echo "== a wheel gesture on a mark: every notch resizes, none reaches the window beneath"
xev -name beneath -geometry 1920x1080+0+0 -event button >"$E2E_WORK/beneath.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 10 bash -c "xdotool search --onlyvisible --name beneath" || fail "no window beneath"
pause
presses() {
  grep -c ButtonPress "$E2E_WORK/beneath.log" || true
}
# Turns the wheel down $3 notches at the mark at ($1, $2), reached from
# 20 pixels up and left, and checks the window's height fell by 5 a notch.
wheel_gesture() {
  local mx=$1 my=$2 notches=$3 height before
  xdotool mousemove $((mx - 20)) $((my + ${4:-0}))
  xdotool mousemove "$mx" "$my"
  wait_until 5 pixel_becomes "$mx" "$my" fff0f0 || fail "no hover mark at $mx,$my"
  read -r _ _ _ height < <(window_geometry)
  before=$(presses)
  for _ in $(seq "$notches"); do
    xdotool click 5
    sleep 0.15
  done
  wait_until 5 bash -c "source $here/lib.sh >/dev/null 2>&1; [ \$(window_geometry | cut -d' ' -f4) = $((height - 5 * notches)) ]" ||
    fail "$notches notches at $mx,$my left the window at $(window_geometry), from height $height"
  [ "$(presses)" = "$before" ] || fail "$(($(presses) - before)) notches at $mx,$my reached the window beneath"
  echo "$notches notches at $mx,$my: every one resized, none reached the window beneath"
  sleep 0.8  # the gesture ends
}
read -r x y w h < <(window_geometry)
wheel_gesture $((x + w - 6)) $((y + h - 6)) 5
read -r x y w h < <(window_geometry)
wheel_gesture $((x + w / 2)) $((y + 5)) 6 20

echo "== Ctrl+Alt+L locks: the band passes every click and wheel turn; it unlocks the same way"
read -r x y w h < <(window_geometry)
mx=$((x + w - 6))
my=$((y + h - 6))
xdotool key ctrl+alt+l
pause
xdotool mousemove $((mx - 20)) "$my"
xdotool mousemove "$mx" "$my"
sleep 0.5
screenshot "$shot"
[ "$(pixel_at "$shot" "$mx" "$my")" != fff0f0 ] || fail "a locked overlay marks a handle"
before=$(presses)
xdotool click 5
xdotool click 1
wait_until 5 bash -c "[ \$(grep -c ButtonPress $E2E_WORK/beneath.log) -ge $((before + 2)) ]" ||
  fail "a locked overlay kept a click or a wheel turn from the window beneath"
[ "$(window_geometry)" = "$x $y $w $h" ] || fail "a locked overlay resized: $(window_geometry)"
xdotool key ctrl+alt+l
xdotool mousemove $((mx - 20)) "$my"
xdotool mousemove "$mx" "$my"
wait_until 5 pixel_becomes "$mx" "$my" fff0f0 || fail "the unlocked overlay marks no handle"
before=$(presses)
xdotool click 5
wait_until 5 bash -c "source $here/lib.sh >/dev/null 2>&1; [ \$(window_geometry | cut -d' ' -f4) = $((h - 5)) ]" ||
  fail "the unlocked overlay did not take the wheel: $(window_geometry)"
[ "$(presses)" = "$before" ] || fail "a wheel turn reached the window beneath through the unlocked mark"
echo "locked: every click passed; unlocked: the mark takes the wheel again"
sleep 0.8

echo "== on every workspace"
xprop -id "$(overlay_window)" _NET_WM_DESKTOP | grep -q '= 4294967295' ||
  fail "not on all workspaces: $(xprop -id "$(overlay_window)" _NET_WM_DESKTOP)"
xdotool set_desktop 1
wait_until 5 bash -c "[ \$(xdotool get_desktop) = 1 ]" || fail "openbox did not switch workspaces"
pause
[ -n "$(overlay_window)" ] || fail "the overlay is not shown on the second workspace"
xdotool set_desktop 0
echo "on workspace 2 too"

echo "== [window] all_workspaces = false keeps it on the workspace it started on"
kill -TERM "$overlay_pid"
wait_until 15 bash -c "! kill -0 $overlay_pid" || fail "the overlay did not end"
printf '[window]\nall_workspaces = false\n' >"$folder/plenwick.toml"
rm -f "$backup"
"$build/plenwick" >"$E2E_WORK/plenwick-2.log" 2>&1 &
overlay_pid=$!
E2E_PIDS+=("$overlay_pid")
wait_until 15 test -s "$backup" || fail "the backup file was not written"
wait_until 10 bash -c "xdotool search --onlyvisible --name '^Plenwick\$'" || fail "no window"
xdotool set_desktop 1
wait_until 5 bash -c "[ \$(xdotool get_desktop) = 1 ]" || fail "openbox did not switch workspaces"
wait_until 5 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Plenwick\$')\" ]" ||
  fail "the overlay shows on another workspace although the file says not to"
xdotool set_desktop 0
wait_until 5 bash -c "xdotool search --onlyvisible --name '^Plenwick\$'" || fail "the overlay did not come back"
echo "on one workspace only"
echo PASS
