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
[ "$rc" = 2 ] && [[ "$err" == usage:* ]] && [ -z "$out" ] || fail "bad option: $rc $err"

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
echo "PASS"
