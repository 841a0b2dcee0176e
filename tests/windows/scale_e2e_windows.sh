#!/usr/bin/env bash
# plenwick.exe under Wine on a 3840 x 2160 screen whose DPI is set with
# Wine's LogPixels: a fresh start's window and the chrome (band, handles,
# readout) at the monitor's scale, measured on screen as on Linux. Prints
# the figures.
# Usage: tests/windows/scale_e2e_windows.sh LINUX_BUILD WINDOWS_BUILD [DPI]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/wine_lib.sh"
linux=$(cd "${1:?Linux build folder}" && pwd)
windows=$(cd "${2:?Windows build folder}" && pwd)
dpi=${3:-192}

start_xvfb 3840x2160
make_wine_prefix "$E2E_WORK"
trap 'wineserver -k 2>/dev/null || true; e2e_cleanup' EXIT
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver --wait
use_wine_settings
shot="$E2E_WORK/shot.png"
red=f00000

overlay_window() {
  xdotool search --onlyvisible --class 'plenwick.exe' 2>/dev/null | head -n1
}

echo "== a fresh start at $dpi dpi"
wine "$windows/plenwick.exe" >"$E2E_WORK/plenwick.log" 2>&1 &
overlay_pid=$!
E2E_PIDS+=("$overlay_pid")
wait_until 60 test -s "$backup" || fail "the backup file was not written"
wait_until 30 bash -c "xdotool search --onlyvisible --class plenwick.exe" || fail "no window"
scale=$(awk -v d="$dpi" 'BEGIN { s = d / 96; print (s < 1 ? 1 : s) }')
check_first_window
check_chrome "$dpi dpi (Wine LogPixels)" "windows-$dpi-dpi.png"

# The same picture as plenwick-render at the scale, from the file it wrote:
# the screen's key pixels (black here) are the render's transparent ones.
"$linux/plenwick-render" "$backup" "$E2E_WORK/render.png" --scale "$scale" >/dev/null
convert "$shot" -crop "${width}x${height}+${left}+${top}" +repage "$E2E_WORK/window.png"
convert "$E2E_WORK/render.png" -background black -alpha remove -alpha off "$E2E_WORK/render-flat.png"
# Only the hover box differs: the render shows no hover mark.
diff=$(compare -metric AE "$E2E_WORK/window.png" "$E2E_WORK/render-flat.png" null: 2>&1 || true)
box=$(($(side 11) * $(side 11)))
((diff <= box)) || fail "the window's picture differs from the render in $diff pixels"
echo PASS
