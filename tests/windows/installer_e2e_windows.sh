#!/usr/bin/env bash
# The Windows installer under Wine: a quiet per-user install puts the
# program, a Start-menu shortcut and an uninstall entry (version, publisher)
# in place and no Run key; the installed program starts and shows its
# window; an upgrade to a later version, with "Start with Windows" asked for,
# replaces the entry and adds the Run key and leaves the settings byte for
# byte; an uninstall removes the program, the shortcut, the entry and the
# Run key and leaves the settings.
# Usage: tests/windows/installer_e2e_windows.sh WINDOWS_BUILD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/wine_lib.sh"
windows=$(cd "${1:?Windows build folder}" && pwd)
root=$(cd "$here/../.." && pwd)

start_xvfb 1280x800
make_wine_prefix "$E2E_WORK"
trap 'wineserver -k 2>/dev/null || true; e2e_cleanup' EXIT

"$root/scripts/make-msi.sh" "$windows" "$E2E_WORK/old.msi" 1.2.1
"$root/scripts/make-msi.sh" "$windows" "$E2E_WORK/new.msi" 1.2.2
user_folder="$WINEPREFIX/drive_c/users/$(id -un)"
program="$user_folder/AppData/Local/Programs/Plenwick/plenwick.exe"
shortcut="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Plenwick.lnk"
settings="$user_folder/AppData/Roaming/Plenwick"

msiexec() {
  wine msiexec "$@" >>"$E2E_WORK/msiexec.log" 2>&1 || fail "msiexec $* ended with status $?"
  wineserver --wait
}
# The uninstall entries of Plenwick, one key a line. A per-user install
# has its entry under HKCU on Windows; Wine keeps it under HKLM.
entry_keys() {
  local hive
  for hive in HKCU HKLM; do
    wine reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null |
      tr -d '\r' | awk '/^HKEY/ {key = $0} /^ +DisplayName +REG_SZ +Plenwick$/ {print key}'
  done
}
entries() {
  entry_keys | grep -c . || true
}
# A value of the entry.
entry_value() {
  wine reg query "$(entry_keys | head -n1)" /v "$1" 2>/dev/null | tr -d '\r' |
    awk -v n="$1" '$1 == n {$1 = ""; $2 = ""; sub(/^ +/, ""); print}'
}
run_key() {
  wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v Plenwick 2>/dev/null |
    tr -d '\r' | awk '/Plenwick/ {$1=""; $2=""; sub(/^ +/, ""); print}'
}

echo "== a quiet install, for this user only"
msiexec /i "$(win_path "$E2E_WORK/old.msi")" /qn
[ -f "$program" ] || fail "no $program"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
[ "$(entries)" = 1 ] || fail "$(entries) uninstall entries"
[ "$(entry_value DisplayVersion)" = 1.2.1 ] || fail "the entry's version is '$(entry_value DisplayVersion)'"
[ "$(entry_value Publisher)" = "Plenwick developers" ] || fail "the entry's publisher is '$(entry_value Publisher)'"
entry_value UninstallString | grep -q 'MsiExec.exe /X{' || fail "no uninstall command"
[ -z "$(run_key)" ] || fail "Start with Windows is on by default: $(run_key)"
ls "$user_folder/AppData/Roaming/Microsoft/Installer/"*/plenwick.ico >/dev/null 2>&1 ||
  fail "the entry's icon was not kept"
echo "installed: $(entry_value DisplayName) $(entry_value DisplayVersion) by $(entry_value Publisher)"

echo "== the installed program starts and shows its window"
wine "$program" >"$E2E_WORK/plenwick.log" 2>&1 &
overlay_pid=$!
E2E_PIDS+=("$overlay_pid")
wait_until 60 test -s "$settings/gridData2.pwk" || fail "the program wrote no settings"
wait_until 30 bash -c "xdotool search --onlyvisible --class plenwick.exe" || fail "no window"
xdotool key --window "$(xdotool search --onlyvisible --class plenwick.exe | head -n1)" alt+F4 2>/dev/null || true
wait_until 30 bash -c "! kill -0 $overlay_pid 2>/dev/null" || fail "the program did not close"
wineserver --wait
# Something of the user's own in the folder too.
mkdir -p "$settings/presets"
printf 'kept' >"$settings/presets/mine.pwk"
before=$(cd "$settings" && find . -type f -print0 | sort -z | xargs -0 sha256sum)

echo "== an upgrade to 1.2.2 with Start with Windows"
msiexec /i "$(win_path "$E2E_WORK/new.msi")" /qn ADDLOCAL=Main,Autostart
[ "$(entries)" = 1 ] || fail "$(entries) uninstall entries after the upgrade"
[ "$(entry_value DisplayVersion)" = 1.2.2 ] || fail "the entry's version is '$(entry_value DisplayVersion)'"
[ -f "$program" ] || fail "the upgrade removed the program"
run_key | grep -qi 'Programs\\Plenwick\\plenwick.exe' || fail "no Run key: '$(run_key)'"
after=$(cd "$settings" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
[ "$before" = "$after" ] || fail "the upgrade changed the settings: $before / $after"
echo "upgraded: $(entry_value DisplayVersion); Run key: $(run_key)"

echo "== an uninstall removes the program and leaves the settings"
msiexec /x "$(win_path "$E2E_WORK/new.msi")" /qn
[ ! -e "$program" ] || fail "the program is still there"
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
[ "$(entries)" = 0 ] || fail "the uninstall entry is still there"
[ -z "$(run_key)" ] || fail "the Run key is still there"
after=$(cd "$settings" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
[ "$before" = "$after" ] || fail "the uninstall changed the settings"
echo PASS
