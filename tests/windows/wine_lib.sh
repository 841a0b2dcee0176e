#!/usr/bin/env bash
# A private Wine prefix for the Windows tests: made fresh in a temporary
# folder, with Tahoma (from Debian's fonts-wine) among its fonts as on
# Windows, and no installer dialog. Source it; it exports WINEPREFIX and
# removes the prefix on exit through the caller's cleanup list.
set -euo pipefail

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

# Makes the prefix in folder $1.
make_wine_prefix() {
  export WINEPREFIX="$1/wine"
  # On a loaded machine a first start of Wine now and then fails to load its
  # own libraries ("could not load kernel32.dll"): a fresh prefix is made
  # again then, a few times.
  local attempt
  for attempt in 1 2 3; do
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    if wineboot --init >"$1/wineboot.log" 2>&1 && wineserver --wait &&
      [ -e "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ] &&
      ! grep -q 'could not load' "$1/wineboot.log"; then
      break
    fi
    cat "$1/wineboot.log" >&2
    wineserver -k 2>/dev/null || true
    if [ "$attempt" = 3 ]; then
      return 1
    fi
  done
  # The user's temporary folder, which Wine names but does not always make.
  mkdir -p "$WINEPREFIX/drive_c/users/$(id -un)/Temp"
  cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf \
    "$WINEPREFIX/drive_c/windows/Fonts/"
}

# The Windows program's settings folder in the prefix: sets $folder (made),
# $main and $backup.
use_wine_settings() {
  folder="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Plenwick"
  mkdir -p "$folder"
  main="$folder/gridData.pwk"
  backup="$folder/gridData2.pwk"
}

# The Windows path of a Linux path (Wine's Z: drive).
win_path() {
  printf 'Z:%s' "${1//\//\\}"
}

# Opens the menu with a right click on the top handle's mark of the window
# at ($1, $2), $3 wide.
open_menu() {
  local x=$(($1 + $3 / 2)) y=$(($2 + 5))
  xdotool mousemove "$x" $((y + 20))
  wait_until 10 pixel_becomes "$x" "$y" fff0f0 || fail "no hover mark at $x,$y"
  xdotool mousemove "$x" "$y"
  pause
  local before
  before=$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l)
  xdotool click 3
  wait_until 10 bash -c "[ \$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l) -gt $before ]" ||
    fail "the popup menu did not open"
  pause
}
