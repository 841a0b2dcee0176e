#!/usr/bin/env bash
# End-to-end test under Xvfb with openbox and a notification area (trayer):
# a preset saved from the menu and applied with Ctrl+1 brings back the old
# picture and files; the show/hide key and the tray icon hide and show the
# overlay in place; the tray menu's one Close, its last item, saves and
# ends. The main
# file's bytes change only when the settings do.
# Usage: tests/e2e/reach_e2e.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(cd "${1:?build folder}" && pwd)

start_xvfb
start_openbox
trayer --edge top --align right --widthtype request --height 24 --transparent false \
  >"$E2E_WORK/trayer.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 20 bash -c "xprop -root | grep -q '_NET_SYSTEM_TRAY_S0'" ||
  wait_until 20 bash -c "xwininfo -root -tree | grep -q '\"panel\"'" || fail "trayer did not start"
start_window_beneath

use_private_home
preset="$folder/presets/Thirds.pwk"
shot="$E2E_WORK/shot.png"
red=f00000

"$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 330x330 --at 100,100 --on-top
cp "$main" "$E2E_WORK/main-at-start"

"$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
overlay_pid=$!
E2E_PIDS+=("$overlay_pid")
wait_until 15 test -s "$backup" || fail "the backup file was not written"
wait_until 10 pixel_becomes 215 150 "$red" || fail "the overlay is not on screen"

# The overlay's picture: the window's square of the screen.
picture() {
  screenshot "$shot" && convert "$shot" -crop 330x330+100+100 +repage "$1"
}
same_picture() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}
shown() {
  [ -n "$(overlay_window)" ]
}
hidden() {
  [ -z "$(overlay_window)" ]
}
picture_is_back() {
  picture "$E2E_WORK/after.png" && same_picture "$E2E_WORK/before.png" "$E2E_WORK/after.png"
}
# The menu at the top handle (client 164, 5), opened with a right click.
open_menu() {
  local left top
  read -r left top _ < <(window_geometry)
  menu_at_mark $((left + 164)) $((top + 5)) $((left + 164)) $((top + 20))
}
picture "$E2E_WORK/before.png"

echo "== Presets > Save As... asks for a name and writes the preset"
open_menu
xdotool key Up  # Close
pause
xdotool key Up  # Lock
pause
xdotool key Up  # Fit
pause
xdotool key Up  # Presets
pause
xdotool key Right
pause
xdotool key Return
wait_until 10 bash -c "xdotool search --onlyvisible --name '^Save Preset$'" || fail "no name dialog"
pause
xdotool type --delay 20 "Thirds"
xdotool key Return
wait_until 10 test -s "$preset" || fail "the preset was not written"
"$build/plenwick-settings" --print "$preset" | grep -q "window 100 100 330 330" ||
  fail "the preset does not hold the window: $("$build/plenwick-settings" --print "$preset")"
cmp "$main" "$E2E_WORK/main-at-start" || fail "saving a preset changed the main file"

echo "== everything changes: place and guides"
xdotool mousemove 264 105
pause
xdotool key Left
wait_until 5 geometry_becomes "90 100 330 330" || fail "the arrow key did not move the window"
open_menu
choose_spiral_90
# The move alone may be saved first (three seconds after it, on a slow
# machine before the menu is used): wait for the file that holds both.
wait_until 10 bash -c "'$build/plenwick-settings' --print '$main' | grep -q 'guides 0,2'" ||
  fail "Spiral 90 did not reach the main file: $("$build/plenwick-settings" --print "$main")"
"$build/plenwick-settings" --print "$main" | grep -q "window 90 100 330 330" ||
  fail "the move did not reach the main file: $("$build/plenwick-settings" --print "$main")"

echo "== Ctrl+1 applies the first preset: the old picture and files are back"
xdotool mousemove 254 105
pause
xdotool key ctrl+1
wait_until 5 geometry_becomes "100 100 330 330" || fail "the preset's place and size: $(window_geometry)"
xdotool mousemove 700 900
wait_until 5 picture_is_back || fail "the picture differs from the one the preset was saved with"
wait_until 10 cmp -s "$main" "$preset" || fail "the main file is not the preset's record"
cp "$preset" "$E2E_WORK/preset-saved"

echo "== the show/hide key hides and shows the overlay in place"
xdotool key ctrl+alt+g
wait_until 5 hidden || fail "the key did not hide the overlay"
xdotool key ctrl+alt+g
wait_until 5 shown || fail "the key did not show the overlay again"
geometry_becomes "100 100 330 330" || fail "shown elsewhere: $(window_geometry)"
wait_until 5 pixel_becomes 215 150 "$red" || fail "the picture did not come back"

echo "== the tray icon: a click hides and shows; its menu's Close saves and ends"
icon=$(xwininfo -root -tree | awk '/"panel"/{panel=1} panel && /"plenwick"/ && !icon {icon=$1} END{print icon}')
[ -n "$icon" ] || fail "no tray icon: $(xwininfo -root -tree | grep -A3 panel)"
read -r ix iy < <(xwininfo -id "$icon" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x + 8, y + 8}')
xdotool mousemove "$ix" "$iy" click 1
wait_until 5 hidden || fail "the tray click did not hide the overlay"
sleep 0.6 # past the double-click time: a second click of a double click is no click
xdotool click 1
wait_until 5 shown || fail "the tray click did not show the overlay again"
xdotool click 3
wait_until 5 bash -c "[ \$(xdotool search --onlyvisible --class plenwick | wc -l) -ge 2 ]" ||
  fail "the tray menu did not open"
pause
xdotool key Up  # Close, the last item
pause
xdotool key Return
wait_until 15 bash -c "! kill -0 $overlay_pid 2>/dev/null" || fail "Close did not end the overlay"
cmp "$main" "$preset" || fail "the main file changed although the settings did not"
cmp "$preset" "$E2E_WORK/preset-saved" || fail "the preset file changed"
[ ! -e "$folder/plenwick.toml" ] || fail "the extension file was written though none of its settings changed"
echo "PASS"
