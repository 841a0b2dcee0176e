#!/usr/bin/env bash
# End-to-end test with a monitor asleep at start: an X server whose only
# output is off (Xorg's dummy driver, which, unlike Xvfb, lets RandR turn
# its output off). The overlay opens at its stored place, not around the
# middle of a screen of no size; both settings files keep that place; once
# the output is on again the window is where it was.
# Usage: tests/e2e/no_monitor_e2e.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(cd "${1:?build folder}" && pwd)

# Xorg with the dummy driver on a free display, its configuration our own.
cat >"$E2E_WORK/xorg.conf" <<'CONF'
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 64000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 1920 1080
  EndSubSection
EndSection
CONF
mkdir -p "$E2E_WORK/xorg.conf.d"
exec {xfd}>"$E2E_WORK/display"
Xorg -displayfd "$xfd" -config "$E2E_WORK/xorg.conf" -configdir "$E2E_WORK/xorg.conf.d" \
  -noreset -nolisten tcp -logfile "$E2E_WORK/xorg.log" >"$E2E_WORK/xorg.out" 2>&1 &
E2E_PIDS+=($!)
wait_until 20 test -s "$E2E_WORK/display" || fail "Xorg did not start: $(tail -5 "$E2E_WORK/xorg.out")"
export DISPLAY=":$(head -n1 "$E2E_WORK/display" | tr -d '[:space:]')"
wait_until 10 xdpyinfo || fail "X server $DISPLAY does not answer"
output=$(xrandr | awk '/ connected/{print $1; exit}')
xrandr --output "$output" --mode 1920x1080
use_private_home

echo "== the only output off: the stored place is kept"
"$build/plenwick-settings" "$main" --guides 0 --size 600x400 --at 300,200
xrandr --output "$output" --off
[ "$(xrandr --listmonitors | head -n1)" = "Monitors: 0" ] || fail "the output is still on: $(xrandr)"
"$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
overlay_pid=$!
E2E_PIDS+=("$overlay_pid")
wait_until 15 test -s "$backup" || fail "the backup file was not written: $(cat "$E2E_WORK/plenwick.log")"
wait_until 10 geometry_becomes "300 200 600 400" || fail "the overlay opened at $(window_geometry)"
"$build/plenwick-settings" --print "$backup" | grep -qx "window 300 200 600 400" ||
  fail "the backup holds $("$build/plenwick-settings" --print "$backup" | head -n1)"

echo "== the output on again: the window where it was"
xrandr --output "$output" --mode 1920x1080
sleep 1
[ "$(window_geometry)" = "300 200 600 400" ] || fail "the overlay moved to $(window_geometry)"
kill -TERM "$overlay_pid"
wait_until 15 bash -c "! kill -0 $overlay_pid" || fail "the overlay did not end"
for file in "$main" "$backup"; do
  "$build/plenwick-settings" --print "$file" | grep -qx "window 300 200 600 400" ||
    fail "$file holds $("$build/plenwick-settings" --print "$file" | head -n1)"
done
echo PASS
