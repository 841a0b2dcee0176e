#!/usr/bin/env bash
# The command line, the display checks and the one-overlay rule, as a user
# meets them.
# Usage: tests/e2e/launch_e2e.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(cd "${1:?build folder}" && pwd)
plenwick="$build/plenwick"

# Runs the program with a deadline; sets rc, out and err.
run() {
  set +e
  timeout 20 "$@" >"$E2E_WORK/out" 2>"$E2E_WORK/err"
  rc=$?
  set -e
  out=$(cat "$E2E_WORK/out")
  err=$(cat "$E2E_WORK/err")
}

echo "== options print and end; a bad one is refused"
run "$plenwick" --help
[ "$rc" = 0 ] && [[ "$out" == usage:* ]] || fail "--help: $rc $out"
run "$plenwick" --version
[ "$rc" = 0 ] && [[ "$out" == "plenwick "[0-9]* ]] || fail "--version: $rc $out"
run "$plenwick" --frobnicate
[ "$rc" = 2 ] && [[ "$err" == "plenwick: unknown option '--frobnicate'"$'\n'usage:* ]] && [ -z "$out" ] ||
  fail "bad option: $rc $err"

echo "== without a display: one clear line, no Qt abort"
run env -u DISPLAY -u WAYLAND_DISPLAY "$plenwick"
[ "$rc" = 1 ] && [ "$(wc -l <"$E2E_WORK/err")" = 1 ] && [[ "$err" == *"DISPLAY is not set"* ]] ||
  fail "no display: $rc $err"
run env -u DISPLAY WAYLAND_DISPLAY=wayland-0 "$plenwick"
[ "$rc" = 1 ] && [[ "$err" == *"no XWayland"* ]] || fail "Wayland without X: $rc $err"
run env DISPLAY=:199 "$plenwick"
[ "$rc" = 1 ] && [[ "$err" == *"does not answer"* ]] && [[ "$err" != *einstall* ]] ||
  fail "a display that does not answer: $rc $err"

start_xvfb
export HOME="$E2E_WORK/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Plenwick" && chmod 700 "$XDG_RUNTIME_DIR"
"$build/plenwick-settings" "$XDG_CONFIG_HOME/Plenwick/gridData.pwk" --guides 0 --size 330x330 --at 100,100

echo "== a Wayland session runs through XWayland and says so once"
WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland "$plenwick" >"$E2E_WORK/first.log" 2>&1 &
first=$!
E2E_PIDS+=("$first")
wait_until 15 bash -c "xdotool search --onlyvisible --name '^Plenwick$'" || fail "no window: $(cat "$E2E_WORK/first.log")"
[ "$(grep -c 'through XWayland' "$E2E_WORK/first.log")" = 1 ] || fail "no XWayland note: $(cat "$E2E_WORK/first.log")"
grep -q 'QT_QPA_PLATFORM=wayland overridden' "$E2E_WORK/first.log" || fail "the override is not said"

echo "== a second copy raises the first and ends"
xev -geometry 600x500+50+50 -event button >/dev/null 2>&1 &
E2E_PIDS+=($!)
wait_until 10 bash -c "xwininfo -root -tree | grep -q 'Event Tester'" || fail "xev did not map"
overlay=$(xdotool search --onlyvisible --name '^Plenwick$' | head -n1)
beneath=$(xdotool search --onlyvisible --name 'Event Tester' | head -n1)
# Whether window $1 is above window $2 (xwininfo lists the root's children
# top first).
above() {
  local order
  order=$(xwininfo -root -children | awk '/^ +0x/{print $1}')
  local a b
  a=$(grep -n "^$(printf '0x%x' "$1")\$" <<<"$order" | cut -d: -f1)
  b=$(grep -n "^$(printf '0x%x' "$2")\$" <<<"$order" | cut -d: -f1)
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" -lt "$b" ]
}
wait_until 5 above "$beneath" "$overlay" || fail "xev did not come above the overlay"
run "$plenwick"
[ "$rc" = 0 ] && [[ "$err" == *"already running"* ]] || fail "second copy: $rc $err"
wait_until 5 above "$overlay" "$beneath" || fail "the running overlay was not raised"
[ "$(xdotool search --onlyvisible --name '^Plenwick$' | wc -l)" = 1 ] || fail "a second overlay window"
kill -0 "$first" || fail "the first copy ended"

echo "== a killed copy leaves nothing in the way"
kill -9 "$first"
wait "$first" 2>/dev/null || true
"$plenwick" >"$E2E_WORK/third.log" 2>&1 &
third=$!
E2E_PIDS+=("$third")
wait_until 15 bash -c "xdotool search --onlyvisible --name '^Plenwick$'" ||
  fail "no window after a killed copy: $(cat "$E2E_WORK/third.log")"
kill -TERM "$third"
wait_until 15 bash -c "! kill -0 $third" || fail "the overlay did not end"

echo "== a lock file that names no live holder does not stop a start"
for damage in empty garbage folder; do
  lock="$XDG_RUNTIME_DIR/plenwick.lock"
  rm -rf "$lock" "$lock".aside-*
  case $damage in
    empty) : >"$lock" ;;
    garbage) head -c 300 /dev/urandom >"$lock" ;;
    folder) mkdir -p "$lock/inside" ;;
  esac
  "$plenwick" >"$E2E_WORK/lock-$damage.log" 2>&1 &
  copy=$!
  E2E_PIDS+=("$copy")
  wait_until 15 bash -c "xdotool search --onlyvisible --name '^Plenwick$'" ||
    fail "no window with a $damage lock file: $(cat "$E2E_WORK/lock-$damage.log")"
  if [ "$damage" = folder ]; then
    ls -d "$lock".aside-*/inside >/dev/null || fail "the folder in the lock's place was not kept"
  fi
  kill -TERM "$copy"
  wait_until 15 bash -c "! kill -0 $copy" || fail "the overlay did not end"
done

echo "== without XDG_RUNTIME_DIR (su): no Qt warning, the lock in a private folder of its own"
mkdir -p "$E2E_WORK/tmp"
env -u XDG_RUNTIME_DIR TMPDIR="$E2E_WORK/tmp" "$plenwick" >"$E2E_WORK/no-runtime.log" 2>&1 &
copy=$!
E2E_PIDS+=("$copy")
wait_until 15 bash -c "xdotool search --onlyvisible --name '^Plenwick$'" ||
  fail "no window without XDG_RUNTIME_DIR: $(cat "$E2E_WORK/no-runtime.log")"
private="$E2E_WORK/tmp/plenwick-runtime-$(id -u)"
[ "$(stat -c %a "$private")" = 700 ] || fail "the private folder is not private: $(stat -c %a "$private")"
wait_until 5 test -e "$private/plenwick.lock" || fail "no lock in $private"
run env -u XDG_RUNTIME_DIR TMPDIR="$E2E_WORK/tmp" "$plenwick"
[ "$rc" = 0 ] && [[ "$err" == *"already running"* ]] || fail "a second start did not find the first: $rc $err"
[ -s "$E2E_WORK/no-runtime.log" ] && fail "the overlay said: $(cat "$E2E_WORK/no-runtime.log")"
kill -TERM "$copy"
wait_until 15 bash -c "! kill -0 $copy" || fail "the overlay did not end"

echo "== Help > Help Topics: a page no browser takes is said, with its address"
# xdg-open as the desktop's: it records the address and answers as it does
# when no browser is set up (3), or as when one took it (0).
mkdir -p "$E2E_WORK/bin"
printf '#!/bin/sh\necho "$1" >>"%s/opened"\nexit "$(cat "%s/answer")"\n' "$E2E_WORK" "$E2E_WORK" \
  >"$E2E_WORK/bin/xdg-open"
chmod +x "$E2E_WORK/bin/xdg-open"
PATH="$E2E_WORK/bin:$PATH" "$plenwick" >"$E2E_WORK/pages.log" 2>&1 &
copy=$!
E2E_PIDS+=("$copy")
wait_until 15 bash -c "xdotool search --onlyvisible --name '^Plenwick$'" || fail "no window"
overlay=$(xdotool search --onlyvisible --name '^Plenwick$' | head -n1)
shot="$E2E_WORK/shot.png"
for answer in 0 3; do
  echo "$answer" >"$E2E_WORK/answer"
  : >"$E2E_WORK/opened"
  menu_at_mark 264 105 264 120
  # From the bottom: Close, Lock, Fit, Presets, Save Picture..., Help; its first item.
  xdotool key Up Up Up Up Up Up Right
  pause
  xdotool key Return
  wait_until 10 grep -q 'http://www.plenwick.example/plenwick/help/' "$E2E_WORK/opened" ||
    fail "xdg-open was not asked for the help page"
  if [ "$answer" = 0 ]; then
    sleep 1
    [ "$(xdotool search --onlyvisible --name '^Plenwick$' | wc -l)" = 1 ] ||
      fail "a page a browser took was said to have failed"
  else
    wait_until 10 bash -c "[ \$(xdotool search --onlyvisible --name '^Plenwick\$' | wc -l) -ge 2 ]" ||
      fail "no message for a page no browser took"
    screenshot "$E2E_WORK/page-message.png"
    box=$(xdotool search --onlyvisible --name '^Plenwick$' | grep -vx "$overlay" | head -n1)
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    wait_until 10 bash -c "[ \$(xdotool search --onlyvisible --name '^Plenwick\$' | wc -l) = 1 ]" ||
      fail "the message did not close"
  fi
done
[ -z "${E2E_KEEP:-}" ] || cp -r "$E2E_WORK" "$E2E_KEEP"
kill -TERM "$copy"
wait_until 15 bash -c "! kill -0 $copy" || fail "the overlay did not end"
echo "PASS"
