# A headless sway for the Wayland end-to-end tests, sourced after
# tests/e2e/lib.sh. start_sway [xwayland] starts it (with its XWayland when
# asked) and sets: runtime, home, wayland, swaysock, sway_pid, x_display
# (with XWayland). Then: session CMD runs a program as the test's user in
# the session; windows lists the sway tree's windows; cursor drives the
# seat's pointer; grab takes a screenshot into $shot; grabbed_pixel_becomes;
# start_session_bus; start_driver and drive (a virtual pointer and keyboard).
# sway refuses to run as root: as root, sway and its clients run under a
# user made for it (plenwick-e2e).

start_sway() {
  local with_xwayland=${1:-}
  for tool in sway swaymsg grim setpriv ${with_xwayland:+Xwayland}; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
  done

  # The user the compositor and its clients run as.
  as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    id plenwick-e2e >/dev/null 2>&1 ||
      useradd --system --no-create-home --shell /usr/sbin/nologin plenwick-e2e
    as_user=(setpriv --reuid=plenwick-e2e --regid=plenwick-e2e --clear-groups)
  fi
  chmod 755 "$E2E_WORK"
  runtime="$E2E_WORK/runtime"
  home="$E2E_WORK/home"
  shot="$home/shot.png"
  mkdir -p "$runtime" "$home/.config/Plenwick"
  chmod 700 "$runtime"
  # sway's XWayland refuses its own clients here without -ac.
  # Its requests to the compositor are traced, to tell whether it passes on
  # the X windows' input shapes.
  cat >"$E2E_WORK/xwayland" <<EOF
#!/bin/sh
WAYLAND_DEBUG=client exec Xwayland -ac "\$@" 2>"$home/xwayland-trace.log"
EOF
  chmod 755 "$E2E_WORK/xwayland"
  local xwayland=disable
  [ -z "$with_xwayland" ] || xwayland=enable
  cat >"$E2E_WORK/sway.config" <<EOF
output HEADLESS-1 mode 1280x720 position 0 0
default_border none
xwayland $xwayland
EOF
  if [ ${#as_user[@]} -gt 0 ]; then
    chown -R plenwick-e2e:plenwick-e2e "$runtime" "$home"
  fi

  echo "== a headless sway${with_xwayland:+ with XWayland}"
  (cd "$E2E_WORK" && exec "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" \
    XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_XWAYLAND="$E2E_WORK/xwayland" \
    sway -c "$E2E_WORK/sway.config") >"$E2E_WORK/sway.log" 2>&1 &
  sway_pid=$!
  E2E_PIDS+=("$sway_pid")
  wait_until 20 bash -c "ls '$runtime'/sway-ipc.*.sock && ls '$runtime'/wayland-? " || {
    cat "$E2E_WORK/sway.log" >&2
    fail "sway did not start"
  }
  swaysock=$(ls "$runtime"/sway-ipc.*.sock | head -n1)
  wayland=$(basename "$(ls "$runtime"/wayland-? | head -n1)")
  x_display=
  if [ -n "$with_xwayland" ]; then
    # sway holds the X display's socket for its XWayland; the lock names sway.
    for lock in /tmp/.X*-lock; do
      if [ "$(tr -cd 0-9 <"$lock" 2>/dev/null)" = "$sway_pid" ]; then
        x_display=":$(basename "$lock" | sed 's/^\.X\([0-9]*\)-lock$/\1/')"
      fi
    done
    [ -n "$x_display" ] || fail "no X display of sway's XWayland"
  fi
  echo "Wayland display $wayland${x_display:+, XWayland $x_display}"
}

# Runs a program as the test's user in the session's environment (with the
# session bus of start_session_bus where there is one).
session() {
  local bus=()
  [ -z "${session_bus:-}" ] || bus=(DBUS_SESSION_BUS_ADDRESS="$session_bus")
  "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" \
    XDG_CONFIG_HOME="$home/.config" WAYLAND_DISPLAY="${wayland:-}" DISPLAY="${x_display:-}" \
    SWAYSOCK="${swaysock:-}" "${bus[@]}" "$@"
}

# A private session bus of the test's user: sets session_bus, which
# session passes on.
start_session_bus() {
  local out="$E2E_WORK/bus"
  session dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$out" ||
    fail "no session bus"
  session_bus=$(sed -n 1p "$out")
  E2E_PIDS+=("$(sed -n 2p "$out")")
}

# The sway tree's windows: "name x y width height", one line each.
windows() {
  session swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("type") in ("con", "floating_con") and node.get("name"):
        r = node["rect"]
        print(node["name"], r["x"], r["y"], r["width"], r["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
cursor() {
  session swaymsg seat - cursor "$@" >/dev/null
}
grab() {
  session grim "$shot"
}
grabbed_pixel_becomes() {
  grab && [ "$(pixel_at "$shot" "$1" "$2")" = "$3" ]
}

# A second probe whose virtual pointer and keyboard the test drives (sway's
# own cursor commands do not move a held pointer); its commands go through
# descriptor 3.
start_driver() {
  local commands="$E2E_WORK/commands"
  mkfifo -m 666 "$commands"
  session "$1" --drive <"$commands" >"$E2E_WORK/driver.log" 2>&1 &
  E2E_PIDS+=($!)
  exec 3>"$commands"
  wait_until 10 grep -q ready "$E2E_WORK/driver.log" ||
    fail "the driver did not start: $(cat "$E2E_WORK/driver.log")"
}
# Sends one command to the driver and waits until the compositor has it.
drive() {
  local before
  before=$(grep -c done "$E2E_WORK/driver.log" || true)
  echo "$*" >&3
  wait_until 5 bash -c "[ \$(grep -c done '$E2E_WORK/driver.log') -gt $before ]" ||
    fail "the driver did not do: $*"
}
