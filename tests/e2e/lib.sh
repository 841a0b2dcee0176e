#!/usr/bin/env bash
# Helpers for the end-to-end tests: a private X server, waiting with
# deadlines, screenshots and pixel reads.
set -euo pipefail

E2E_WORK=$(mktemp -d /tmp/plenwick-e2e-XXXXXX)
E2E_PIDS=()

e2e_cleanup() {
  for pid in "${E2E_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -z "${E2E_KEEP:-}" ] || cp -r "$E2E_WORK" "$E2E_KEEP"
  exit 1
}

# Polls a command until it succeeds or the deadline (seconds) passes.
wait_until() {
  local deadline=$1
  shift
  local end=$((SECONDS + deadline))
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= end)); then
      return 1
    fi
    sleep 0.05
  done
}

# Starts Xvfb on a free display (1920 x 1080, or the size given), exports
# DISPLAY and sets xvfb_pid.
start_xvfb() {
  local size=${1:-1920x1080}
  local fd_file="$E2E_WORK/display"
  exec {xfd}>"$fd_file"
  # -noreset: a server that resets when its last client leaves refuses
  # connections for a moment, which a client starting then would meet.
  Xvfb -displayfd "$xfd" -screen 0 "${size}x24" -nolisten tcp -noreset +extension SHAPE >"$E2E_WORK/xvfb.log" 2>&1 &
  local pid=$!
  E2E_PIDS+=("$pid")
  xvfb_pid=$pid
  wait_until 10 test -s "$fd_file" || fail "Xvfb did not start"
  kill -0 "$pid" || { cat "$E2E_WORK/xvfb.log" >&2; fail "Xvfb ended at start"; }
  export DISPLAY=":$(head -n1 "$fd_file" | tr -d '[:space:]')"
  wait_until 10 xdpyinfo || fail "X server $DISPLAY does not answer"
}

start_openbox() {
  # On a loaded machine openbox can fail to reach a display that answers a
  # moment later; it is started again then, a few times.
  local attempt pid
  for attempt in 1 2 3; do
    wait_until 10 xdpyinfo || fail "X server $DISPLAY does not answer"
    openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    if wait_until 60 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || ! kill -0 $pid"; then
      if kill -0 "$pid" 2>/dev/null; then
        return 0
      fi
    fi
    cat "$E2E_WORK/openbox.log" >&2
  done
  fail "openbox did not start"
}

# A compositing manager: the overlay then uses a 32-bit window whose key
# pixels are transparent, without a bounding shape. xcompmgr takes the
# _NET_WM_CM_S0 selection as it starts; the overlay's depth check tells if
# it was not yet there.
start_xcompmgr() {
  [[ "$(timeout 10 xdpyinfo -queryExtensions)" == *Composite* ]] || fail "no Composite extension"
  xcompmgr >"$E2E_WORK/xcompmgr.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_until 20 pgrep -x xcompmgr || fail "xcompmgr did not start"
  sleep 0.5
}

# A white window beneath the overlay that logs its button presses.
start_window_beneath() {
  xev -geometry 900x700+0+0 -event button >"$E2E_WORK/xev.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_until 10 bash -c "xwininfo -root -tree | grep -q 'Event Tester'" || fail "xev did not map"
}

# A home of the test's own for the overlay: exports HOME and the XDG
# folders, and sets $folder (the settings folder, made), $main and $backup.
use_private_home() {
  export HOME="$E2E_WORK/home"
  export XDG_CONFIG_HOME="$HOME/.config"
  export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  folder="$XDG_CONFIG_HOME/Plenwick"
  mkdir -p "$folder"
  main="$folder/gridData.pwk"
  backup="$folder/gridData2.pwk"
}

# Opens the overlay's menu with a right click on the hover mark at screen
# ($1, $2), once the pointer brought from ($3, $4) shows the mark.
menu_at_mark() {
  xdotool mousemove "$3" "$4"
  wait_until 5 pixel_becomes "$1" "$2" fff0f0 || fail "no hover mark at $1,$2"
  xdotool mousemove "$1" "$2"
  pause
  xdotool click 3
  wait_until 5 bash -c "[ \$(xdotool search --onlyvisible --class plenwick | wc -l) -ge 2 ]" ||
    fail "the popup menu did not open at $1,$2"
  pause
}

# In the open menu: Lines > Spiral 90, by keyboard.
choose_spiral_90() {
  xdotool key Down
  pause
  xdotool key Down
  pause
  xdotool key Right
  pause
  for _ in $(seq 11); do
    xdotool key Down
    sleep 0.05
  done
  pause
  xdotool key Return
}

# The dialog titled exactly $1 is transient for the overlay's window and
# above it in the window manager's stacking order; Escape then closes it.
# Uses overlay_window, which a test may define otherwise.
check_dialog_above() {
  local name=$1 dialog transient stacking overlay
  wait_until 20 bash -c "xdotool search --onlyvisible --name '^$name\$'" || fail "no $name dialog"
  pause
  overlay=$(overlay_window)
  dialog=$(xdotool search --onlyvisible --name "^$name\$" | head -n1)
  transient=$(xprop -id "$dialog" WM_TRANSIENT_FOR | awk '{print $NF}')
  [ "$((transient))" = "$overlay" ] || fail "$name is transient for $transient, not the overlay"
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  local order=0 overlay_at=-1 dialog_at=-1
  for id in $stacking; do
    [ "$((id))" = "$overlay" ] && overlay_at=$order
    [ "$((id))" = "$dialog" ] && dialog_at=$order
    order=$((order + 1))
  done
  ((dialog_at > overlay_at && overlay_at >= 0)) ||
    fail "$name is at $dialog_at in the stacking order, the overlay at $overlay_at"
  echo "$name: above the overlay, transient for it"
  xdotool key Escape
  wait_until 10 bash -c "! xdotool search --onlyvisible --name '^$name\$'" || fail "$name did not close"
}

# Gives the overlay the keyboard and presses $1.
key_to_overlay() {
  local id
  id=$(overlay_window)
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  wait_until 10 bash -c "[ \$(xdotool getactivewindow) = $id ]" || fail "the overlay has no keyboard"
  xdotool key "$1"
}

# The window "x y width height" whose guides, with the border inside, are
# at ($1, $2), $3 x $4: one band (15) around them.
window_for() {
  echo "$(($1 - 15)) $(($2 - 15)) $(($3 + 30)) $(($4 + 30))"
}

# The id of the mapped overlay window.
overlay_window() {
  timeout 10 xdotool search --onlyvisible --name '^Plenwick$' 2>/dev/null | head -n1
}

# X clients here run with a deadline: one that blocks (a busy or wedged
# server) fails its check, which the caller's wait retries or reports,
# instead of holding the whole test until it is killed without a word.
screenshot() {
  timeout 20 import -window root "$1"
}

# The overlay window's place and size: "x y width height".
window_geometry() {
  timeout 10 xwininfo -id "$(overlay_window)" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
geometry_becomes() {
  [ "$(window_geometry)" = "$1" ]
}
# Whether the screen pixel at ($1, $2) shows colour $3 (rrggbb); for
# polling what a repaint shows. The screenshot goes to $shot.
pixel_becomes() {
  screenshot "$shot" && [ "$(pixel_at "$shot" "$1" "$2")" = "$3" ]
}

# The pixel at (x, y) of a screenshot as rrggbb.
pixel_at() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | tr 'A-F' 'a-f' | cut -c1-6
}

# The number of pixels of a colour (rrggbb) in a screenshot.
count_colour() {
  convert "$1" -fill black +opaque "#$2" -fill white -opaque "#$2" -format '%[fx:mean*w*h]' info: |
    cut -d. -f1
}

pause() {
  sleep 0.2
}

# The X resources' Xft.dpi, as a desktop sets it for its screen density.
set_xft_dpi() {
  timeout 10 xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$1
"
}

# The bounding box ("WxH+X+Y") of the pixels of colour $2 (rrggbb) in the
# part WxH+X+Y ($3) of a screenshot; empty when there are none.
ink_box() {
  local box
  box=$(convert "$1" -crop "$3" +repage -fill black +opaque "#$2" -fill white -opaque "#$2" \
    -format '%@' info:)
  [[ "$box" == 0x0* ]] || echo "$box"
}

# The chrome as a screenshot shows it, for the overlay window at ($2, $3),
# $4 x $5, with the outline outside the frame, lines in colour $6, and the
# hover box of the bottom edge handle shown: "digits band handle", the
# readout's digit height, the ruler band's width and the handle's side.
chrome_figures() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5 line=$6
  # The outline's column in a row just inside the frame's top (no labels
  # there): one pixel outside the frame, so the band is one wider.
  local scan band
  scan=$(ink_box "$shot" "$line" "$((w / 2))x2+$x+$((y + h / 8))")
  band=$(($(echo "$scan" | sed 's/.*+\([0-9]*\)+.*/\1/') + 1))
  # The frame's height readout ends at the frame's right edge: the ink of
  # its last digits, in the bottom band.
  local digits
  digits=$(ink_box "$shot" "$line" "$((2 * band))x$((band - 1))+$((x + w - 3 * band))+$((y + h - band + 1))" |
    sed 's/^[0-9]*x\([0-9]*\).*/\1/')
  # The hover box: its light fill is (side - 2) squared.
  local fill side
  fill=$(convert "$shot" -crop "$((4 * band))x$((2 * band))+$((x + w / 2 - 2 * band))+$((y + h - 2 * band))" \
    +repage -fill black +opaque '#fff0f0' -fill white -opaque '#fff0f0' -format '%[fx:mean*w*h]' info: |
    cut -d. -f1)
  side=$(awk -v f="$fill" 'BEGIN { printf "%d", sqrt(f) + 2.5 }')
  echo "$digits $band $side"
}

# A size at scale 1 ($1) at the scale $scale, rounded as the overlay rounds.
side() { awk -v b="$1" -v s="$scale" 'BEGIN { printf "%d", b * s + 0.5 }'; }

# A fresh start's window on a 3840 x 2160 screen at $scale: waits for it and
# sets left, top, width and height.
check_first_window() {
  width=$(side 600)
  height=$(awk -v w="$width" 'BEGIN { printf "%d", w / 1.618 }')
  left=$(((3840 - width) / 2))
  top=$(((2160 - height) / 2))
  wait_until 30 geometry_becomes "$left $top $width $height" ||
    fail "the first window is $(window_geometry), not $left $top $width $height"
  echo "window: $(window_geometry) (scale $scale)"
}

# Shows the bottom handle's hover box of that window, measures the chrome
# (chrome_figures, lines in $red) and checks it against $scale; $1 says
# where, for the figures line. Keeps the screenshot as $shot; with
# PLENWICK_SCREENSHOT_DIR set, copies the window's part there as $2.
check_chrome() {
  band=$(side 15)
  xdotool mousemove $((left + width / 2)) $((top + height - band / 2))
  wait_until 10 pixel_becomes $((left + width / 2)) $((top + height - band / 2)) fff0f0 ||
    fail "no hover box on the bottom handle"
  local digits measured handle
  read -r digits measured handle < <(chrome_figures "$shot" "$left" "$top" "$width" "$height" "$red")
  echo "figures at $1: digits $digits px, band $measured px, handle $handle px"
  [ "$measured" = "$band" ] || fail "the band is $measured pixels, not $band"
  [ "$handle" = "$(side 11)" ] || fail "the handle is $handle pixels, not $(side 11)"
  ((digits >= $(side 7))) || fail "the readout's digits are $digits pixels high"
  if [ -n "${PLENWICK_SCREENSHOT_DIR:-}" ]; then
    convert "$shot" -crop "$((width + 40))x$((height + 40))+$((left - 20))+$((top - 20))" +repage \
      "$PLENWICK_SCREENSHOT_DIR/$2"
  fi
}
