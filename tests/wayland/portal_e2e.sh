#!/usr/bin/env bash
# End-to-end test of the overlay's keys through the desktop portal's global
# shortcuts, on a private session bus with a stand-in portal
# (tests/wayland/portal_standin), the overlay on its layer surface under a
# headless sway:
# - the overlay binds its two keys with their preferred triggers, and says
#   nothing about keys at start;
# - the portal's Activated for the lock key locks and unlocks it, with no
#   note (the key reaches it anywhere); for the show/hide key it hides and
#   shows it;
# - through XWayland (PLENWICK_BACKEND=x11) the keys come through the portal
#   too: bound there, and its Activated locks the overlay;
# - without the portal on the bus, the start says the keys do not work
#   there (one message), and a second start unlocks a locked overlay.
# Usage: tests/wayland/portal_e2e.sh BUILD_DIR WAYLAND_PROBE PORTAL_STANDIN
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/sway_lib.sh"
build=$(cd "${1:?build folder}" && pwd)
probe=${2:?wayland_probe}
standin=${3:?portal_standin}
command -v dbus-daemon >/dev/null || fail "dbus-daemon is not installed (scripts/install-deps.sh)"

start_sway xwayland
start_session_bus
blue=3366cc
red=f00000
session "$probe" --window beneath --colour "$blue" >"$E2E_WORK/probe.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 10 grep -q ready "$E2E_WORK/probe.log" || fail "the probe did not start: $(cat "$E2E_WORK/probe.log")"
folder="$home/.config/Plenwick"
main="$folder/gridData.pwk"
session "$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 721x442 --at 300,150
message_shows() {
  windows | grep -q '^Plenwick '
}

echo "== the keys bound through the portal, nothing said"
commands="$E2E_WORK/commands"
mkfifo -m 666 "$commands"
session "$standin" <"$commands" >"$E2E_WORK/portal.log" 2>&1 &
E2E_PIDS+=($!)
exec 3>"$commands"
wait_until 10 grep -q ready "$E2E_WORK/portal.log" || fail "the stand-in did not start: $(cat "$E2E_WORK/portal.log")"
session "$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 10 grep -q '^bound lock CTRL+ALT+l$' "$E2E_WORK/portal.log" ||
  fail "the lock key was not bound: $(cat "$E2E_WORK/portal.log"; cat "$E2E_WORK/plenwick.log")"
grep -q '^bound show-hide CTRL+ALT+g$' "$E2E_WORK/portal.log" ||
  fail "the show/hide key was not bound: $(cat "$E2E_WORK/portal.log")"
wait_until 10 grabbed_pixel_becomes 314 300 "$red" || fail "the overlay does not show"
sleep 1
! message_shows || fail "a message at start: $(windows)"

echo "== the lock key from the portal locks and unlocks, with nothing to say"
echo "activate lock" >&3
wait_until 5 grep -q 'locked = true' "$folder/plenwick.toml" || fail "the key did not lock it"
sleep 1
! message_shows || fail "a note at locking, though the key reaches it anywhere: $(windows)"
echo "activate lock" >&3
wait_until 5 grep -q 'locked = false' "$folder/plenwick.toml" || fail "the key did not unlock it"

echo "== the show/hide key hides and shows it"
echo "activate show-hide" >&3
wait_until 5 grabbed_pixel_becomes 314 300 "$blue" || fail "the key did not hide it"
echo "activate show-hide" >&3
wait_until 5 grabbed_pixel_becomes 314 300 "$red" || fail "the key did not show it again"
pid=$(pgrep -n -x plenwick)
kill -TERM "$pid"
wait_until 10 bash -c "! kill -0 $pid" || fail "the overlay did not end"

echo "== through XWayland the keys come through the portal too"
bound_before=$(grep -c '^bound lock' "$E2E_WORK/portal.log")
session env PLENWICK_BACKEND=x11 "$build/plenwick" >"$E2E_WORK/plenwick-x11.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 20 bash -c "[ \$(grep -c '^bound lock CTRL+ALT+l\$' '$E2E_WORK/portal.log') -gt $bound_before ]" ||
  fail "the lock key was not bound through XWayland: $(cat "$E2E_WORK/portal.log"; cat "$E2E_WORK/plenwick-x11.log")"
grep -q "through XWayland" "$E2E_WORK/plenwick-x11.log" || fail "it did not say it runs through XWayland"
echo "activate lock" >&3
wait_until 5 grep -q 'locked = true' "$folder/plenwick.toml" || fail "the portal's key did not lock it through XWayland"
echo "activate lock" >&3
wait_until 5 grep -q 'locked = false' "$folder/plenwick.toml" || fail "the portal's key did not unlock it through XWayland"
pid=$(pgrep -n -x plenwick)
kill -TERM "$pid"
wait_until 10 bash -c "! kill -0 $pid" || fail "the overlay did not end"

echo "== without the portal: one message, and a second start unlocks"
exec 3>&-
pkill -x portal_standin || true
wait_until 5 bash -c "! pgrep -x portal_standin" || fail "the stand-in did not end"
printf "[window]\nlocked = true\n" >"$folder/plenwick.toml"
[ ${#as_user[@]} -eq 0 ] || chown plenwick-e2e "$folder/plenwick.toml"
session "$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 10 message_shows || fail "no message without the portal"
said=$(session "$build/plenwick" 2>&1 || true)
[[ "$said" == *"unlocked"* ]] || fail "the second start said: $said"
wait_until 5 grep -q 'locked = false' "$folder/plenwick.toml" || fail "the second start did not unlock it"
[ -z "${E2E_KEEP:-}" ] || cp -r "$E2E_WORK" "$E2E_KEEP"
echo "PASS"
