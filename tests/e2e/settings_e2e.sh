#!/usr/bin/env bash
# End-to-end test of how build/plenwick keeps its settings under Xvfb: the
# session's changes survive SIGTERM, a failed save is shown and loses
# nothing else, and a symlinked main file stays a link.
# Usage: tests/e2e/settings_e2e.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(cd "${1:?build folder}" && pwd)

start_xvfb
use_private_home

overlay_pid=
start_overlay() {
  rm -f "$backup"
  "$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
  overlay_pid=$!
  E2E_PIDS+=("$overlay_pid")
  wait_until 15 test -s "$backup" || fail "the backup file was not written"
  wait_until 10 bash -c "xdotool search --onlyvisible --name '^Plenwick$'" || fail "no window"
}
wait_gone() {
  wait_until 15 bash -c "! kill -0 $overlay_pid 2>/dev/null" || fail "the overlay did not end"
}
# Moves the window 10 pixels left with the arrow key (the pointer on its
# left handle, which takes the keyboard).
move_left() {
  xdotool mousemove 105 250
  pause
  xdotool key Left
  pause
}

echo "== the settings tool takes no option for its output file"
(
  cd "$E2E_WORK"
  "$build/plenwick-settings" --help 2>/dev/null || fail "--help did not succeed"
  rc=0
  "$build/plenwick-settings" -x --grid 0 2>/dev/null || rc=$?
  [ "$rc" = 2 ] || fail "an option as the output file gave $rc, not the usage error"
  [ ! -e --help ] && [ ! -e -x ] || fail "an option was written as a settings file"
)

echo "== SIGTERM keeps the session's changes"
"$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 330x330 --at 100,100
start_overlay
move_left
wait_until 5 bash -c "xwininfo -id \$(xdotool search --onlyvisible --name '^Plenwick$' | head -n1) | grep -q 'Absolute upper-left X:  90'" ||
  fail "the arrow key did not move the window"
kill -TERM "$overlay_pid"
wait_gone
"$build/plenwick-settings" --print "$main" | grep -q "window 90 100 330 330" ||
  fail "SIGTERM lost the move: $("$build/plenwick-settings" --print "$main")"

echo "== a failed save is shown, the overlay runs on, nothing else is lost"
rm -f "$main"
mkdir "$main"  # the main file cannot be written
"$build/plenwick-settings" "$backup" --guides 2 --grid 0 --size 330x330 --at 100,100
cp "$backup" "$E2E_WORK/backup-before"
# A damaged extension file: its message opens first and must stay open.
printf '[guides\n' >"$(dirname "$main")/plenwick.toml"
"$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
overlay_pid=$!
E2E_PIDS+=("$overlay_pid")
# The overlay and the damaged file's message carry the same title.
wait_until 15 bash -c "[ \$(xdotool search --onlyvisible --name '^Plenwick$' | wc -l) = 2 ]" ||
  fail "no window, or no message about the damaged extension file"
move_left
# A few seconds after the change the main file is written, which fails.
wait_until 15 bash -c "xdotool search --onlyvisible --name 'settings not saved'" ||
  fail "no message about the failed save"
[ "$(xdotool search --onlyvisible --name '^Plenwick$' | wc -l)" = 2 ] ||
  fail "the new message closed the unread one"
kill -0 "$overlay_pid" || fail "the overlay ended"
cmp "$backup" "$E2E_WORK/backup-before" || fail "the backup changed"
# Asked to stop, it tries once more and, failing, waits until that is read.
kill -TERM "$overlay_pid"
wait_until 15 bash -c "[ \$(xdotool search --onlyvisible --name 'settings not saved' | wc -l) = 2 ]" ||
  fail "the failed save at the end was not shown"
kill -0 "$overlay_pid" || fail "the overlay ended before the message was read"
for box in $(xdotool search --onlyvisible --name 'settings not saved'); do
  xdotool windowfocus --sync "$box" key Return
  pause
done
wait_gone
rmdir "$main"
rm -f "$(dirname "$main")"/plenwick.toml*

echo "== a symlinked main file stays a link; its target gets the new bytes"
mkdir -p "$E2E_WORK/dotfiles"
"$build/plenwick-settings" "$E2E_WORK/dotfiles/gridData.pwk" --guides 0 --grid 0 --size 330x330 --at 100,100
ln -s "$E2E_WORK/dotfiles/gridData.pwk" "$main"
start_overlay
move_left
kill -TERM "$overlay_pid"
wait_gone
test -L "$main" || fail "the main file is no longer a link"
"$build/plenwick-settings" --print "$E2E_WORK/dotfiles/gridData.pwk" | grep -q "window 90 100 330 330" ||
  fail "the link's target did not get the new settings"
ls -A "$folder" "$E2E_WORK/dotfiles" | grep -q '\.plenwick-[0-9]' && fail "a temporary file was left"

echo "PASS"
