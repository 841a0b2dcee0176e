#!/usr/bin/env bash
# End-to-end test under Xvfb with openbox: a locked overlay always has a way
# back, and a change just made is not lost with the display connection.
# - The lock key held by another program (openbox binds Super+F1) at a
#   locked start: a message says so; a second start unlocks the overlay,
#   raises it above the window openbox put on top, and says both.
# - Xft.dpi set anew while it runs: the chrome takes the new scale.
# - A change made a moment before the connection breaks (the window killed
#   with xkill, the X server ending) is in the main file.
# Usage: tests/e2e/keep_e2e.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(cd "${1:?build folder}" && pwd)

start_xvfb
start_openbox
use_private_home

overlay_pid=
start_overlay() {
  rm -f "$backup"
  "$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
  overlay_pid=$!
  E2E_PIDS+=("$overlay_pid")
  wait_until 15 test -s "$backup" || fail "the backup file was not written: $(cat "$E2E_WORK/plenwick.log")"
  wait_until 10 geometry_becomes "$1" || fail "the overlay is at $(window_geometry)"
  overlay=$(overlay_window)
}
windows_named_plenwick() {
  xdotool search --onlyvisible --name '^Plenwick$' 2>/dev/null | wc -l
}
# The window manager's stacking order, bottom to top, as hexadecimal ids.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g'
}
hex() { printf '0x%x' "$1"; }
# Whether the overlay is above window $1 in the window manager's order.
overlay_above() {
  local order a b
  order=$(stacking)
  a=$(grep -nx "$(hex "$overlay")" <<<"$order" | cut -d: -f1)
  b=$(grep -nx "$(hex "$1")" <<<"$order" | cut -d: -f1)
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}

echo "== locked, the lock key held by the window manager: said at start"
"$build/plenwick-settings" "$main" --guides 0 --size 330x330 --at 100,100
printf '[window]\nlocked = true\n[hotkeys]\nlock = "Super+F1"\n' >"$folder/plenwick.toml"
start_overlay "100 100 330 330"
wait_until 10 bash -c "[ \$(xdotool search --onlyvisible --name '^Plenwick\$' | wc -l) -ge 2 ]" ||
  fail "no message at a locked start without its key"
screenshot "$E2E_WORK/locked-start.png"
grep -q 'locked = true' "$folder/plenwick.toml" || fail "the lock was not kept"
for box in $(xdotool search --onlyvisible --name '^Plenwick$' | grep -vx "$overlay"); do
  xdotool windowclose "$box" 2>/dev/null || true
done
wait_until 10 bash -c "[ \$(xdotool search --onlyvisible --name '^Plenwick\$' | wc -l) = 1 ]" ||
  fail "the message did not close"

echo "== a second start: unlocked and raised above the window on top, and said"
xev -geometry 600x500+50+50 >/dev/null 2>&1 &
E2E_PIDS+=($!)
wait_until 10 bash -c "xdotool search --onlyvisible --name 'Event Tester'" || fail "xev did not map"
beneath=$(xdotool search --onlyvisible --name 'Event Tester' | head -n1)
overlay_above "$beneath" && fail "openbox did not put xev above the overlay: $(stacking | tr '\n' ' ')"
set +e
timeout 20 "$build/plenwick" >"$E2E_WORK/second.out" 2>"$E2E_WORK/second.err"
rc=$?
set -e
said=$(cat "$E2E_WORK/second.err")
echo "second start: $said"
[ "$rc" = 0 ] || fail "the second start ended with $rc: $said"
[[ "$said" == "plenwick: already running; its overlay was unlocked and raised" ]] ||
  fail "the second start said: $said"
wait_until 5 overlay_above "$beneath" || fail "the overlay stayed beneath: $(stacking | tr '\n' ' ')"
wait_until 5 grep -q 'locked = false' "$folder/plenwick.toml" || fail "the lock is still kept"
kill -0 "$overlay_pid" || fail "the first copy ended"
# Its message, about the unlock, beside the overlay.
wait_until 10 bash -c "[ \$(xdotool search --onlyvisible --name '^Plenwick\$' | wc -l) -ge 2 ]" ||
  fail "the unlock was not said in the overlay"
kill -TERM "$overlay_pid"
wait_until 15 bash -c "! kill -0 $overlay_pid" || fail "the overlay did not end"

echo "== Xft.dpi set anew while it runs: the band follows, the frame keeps its place"
rm -f "$folder/plenwick.toml"
"$build/plenwick-settings" "$main" --guides 0 --size 330x330 --at 100,100
start_overlay "100 100 330 330"
echo "Xft.dpi: 192" | xrdb -merge
wait_until 10 geometry_becomes "85 85 360 360" || fail "at 192 dpi the window is $(window_geometry)"
xrdb -remove
wait_until 10 geometry_becomes "100 100 330 330" || fail "back at 96 dpi the window is $(window_geometry)"
kill -TERM "$overlay_pid"
wait_until 15 bash -c "! kill -0 $overlay_pid" || fail "the overlay did not end"

echo "== the window killed a moment after a change: the change is kept"
start_overlay "100 100 330 330"
key_to_overlay Right
wait_until 5 geometry_becomes "110 100 330 330" || fail "the arrow key did not move it: $(window_geometry)"
xkill -id "$overlay" >/dev/null
wait_until 15 bash -c "! kill -0 $overlay_pid" || fail "the overlay did not end without its window"
"$build/plenwick-settings" --print "$main" | grep -qx "window 110 100 330 330" ||
  fail "the change was lost: $("$build/plenwick-settings" --print "$main" | head -n1)"
grep -q "not saved" "$E2E_WORK/plenwick.log" && fail "$(cat "$E2E_WORK/plenwick.log")"

echo "== the X server ends a moment after a change: the change is kept"
start_overlay "110 100 330 330"
key_to_overlay Down
wait_until 5 geometry_becomes "110 110 330 330" || fail "the arrow key did not move it: $(window_geometry)"
kill -TERM "$xvfb_pid"
wait_until 15 bash -c "! kill -0 $overlay_pid" || fail "the overlay did not end without its display"
set +e
wait "$overlay_pid"
rc=$?
set -e
"$build/plenwick-settings" --print "$main" | grep -qx "window 110 110 330 330" ||
  fail "the change was lost: $("$build/plenwick-settings" --print "$main" | head -n1); the overlay ended with $rc, saying: $(cat "$E2E_WORK/plenwick.log")"
echo PASS
