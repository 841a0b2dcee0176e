#!/usr/bin/env bash
# End-to-end test of the overlay's layer surface under KWin's virtual
# backend at scale 1.5 (a 1920 x 1080 output, 1280 x 720 logical): the
# overlay takes the layer surface, and its requests, as the client's own
# log shows them, give a buffer of device pixels (723 x 444 for a
# 721 x 442 picture at (301, 151), one pixel into it) under a viewport of
# the logical size (482 x 296) at the margins (200, 100); a picture of the
# screen there (KWin's screenshot interface, in device pixels) shows the
# renderer's picture at scale 1.5 in every pixel the picture paints.
# KWin runs as root here, its binary copied (it carries a file capability
# this machine refuses), compositing with OpenGL (Mesa's software
# renderer), which its screenshot interface needs.
# Usage: tests/wayland/kwin_e2e.sh BUILD_DIR KWIN_CAPTURE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
build=$(cd "${1:?build folder}" && pwd)
capture=${2:?kwin_capture}
for tool in kwin_wayland dbus-daemon; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
done
[ "$(id -u)" -eq 0 ] || fail "KWin's virtual backend runs as root here"

runtime="$E2E_WORK/runtime"
home="$E2E_WORK/home"
mkdir -p "$runtime" "$home/.config/Plenwick"
chmod 700 "$runtime"
cp "$(command -v kwin_wayland)" "$E2E_WORK/kwin_wayland"
socket=plenwick-kwin

echo "== KWin's virtual backend at scale 1.5"
# A session bus of its own, for KWin and the picture taken of its screen.
env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" \
  dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$E2E_WORK/bus"
bus=$(sed -n 1p "$E2E_WORK/bus")
E2E_PIDS+=("$(sed -n 2p "$E2E_WORK/bus")")
(cd "$E2E_WORK" && exec env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" \
  DBUS_SESSION_BUS_ADDRESS="$bus" KWIN_COMPOSE=O2 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
  "$E2E_WORK/kwin_wayland" --virtual --width 1920 --height 1080 --scale 1.5 --socket "$socket" \
  --no-lockscreen) >"$E2E_WORK/kwin.log" 2>&1 &
E2E_PIDS+=($!)
wait_until 30 test -S "$runtime/$socket" || fail "KWin did not start: $(tail -n 20 "$E2E_WORK/kwin.log")"

echo "== the overlay on its layer surface, a buffer of device pixels under a viewport"
main="$home/.config/Plenwick/gridData.pwk"
"$build/plenwick-settings" "$main" --guides 0 --grid 0 --size 721x442 --at 301,151
printf "[hotkeys]\nshow_hide = ''\nlock = ''\n" >"$home/.config/Plenwick/plenwick.toml"
env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$runtime" \
  WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client "$build/plenwick" >"$E2E_WORK/plenwick.log" 2>&1 &
E2E_PIDS+=($!)
log="$E2E_WORK/plenwick.log"
wait_until 20 grep -q 'wl_surface@[0-9]*\.attach' "$log" ||
  fail "the overlay shows nothing: $(grep -v '^\[' "$log" | tail -n 5)"
grep -q "layer surface above every window" "$log" || fail "it did not take the layer surface"
grep -q 'get_layer_surface(.*, 3, "plenwick")' "$log" || fail "no surface on the overlay layer"
grep -q 'create_buffer(new id wl_buffer@[0-9]*, 0, 723, 444, 2892,' "$log" ||
  fail "no buffer of 723 x 444: $(grep create_buffer "$log" | tail -n 3)"
grep -q 'wp_viewport@[0-9]*\.set_destination(482, 296)' "$log" ||
  fail "no viewport of 482 x 296: $(grep set_destination "$log" | tail -n 3)"
grep -q 'set_margin(100, 0, 0, 200)' "$log" || fail "not at the margins (200, 100)"
grep -q 'set_size(482, 296)' "$log" || fail "not of the logical size 482 x 296"

echo "== the screen there: the renderer's picture at 1.5 in every pixel it paints"
(cd "$E2E_WORK" && "$build/plenwick-render" "$main" rendered.png --scale 1.5 2>/dev/null)
# Logical (200, 100) is device (300, 150): the picture one pixel into it.
shown() {
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS="$bus" \
    "$capture" 200 100 482 296 "$E2E_WORK/area.png" &&
    convert "$E2E_WORK/area.png" -crop 721x442+1+1 +repage "$E2E_WORK/shown.png" &&
    convert "$E2E_WORK/shown.png" "$E2E_WORK/rendered.png" -composite "$E2E_WORK/expected.png" &&
    [ "$(compare -metric AE "$E2E_WORK/expected.png" "$E2E_WORK/shown.png" null: 2>&1)" = 0 ]
}
wait_until 10 shown || fail "the screen differs from the renderer's picture in $(compare -metric AE \
  "$E2E_WORK/expected.png" "$E2E_WORK/shown.png" null: 2>&1) pixels"
[ "$(count_colour "$E2E_WORK/shown.png" f00000)" -gt 1000 ] || fail "no lines on the screen"
[ -z "${E2E_KEEP:-}" ] || cp -r "$E2E_WORK" "$E2E_KEEP"
echo "PASS"
