#!/usr/bin/env bash
# The install tree and the .deb: what cmake --install puts where, the
# desktop entry and the AppStream metainfo checked by their validators, and
# the package's files, dependencies and program.
# Usage: tests/e2e/install_e2e.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
build=$(cd "${1:?build folder}" && pwd)

echo "== cmake --install"
root="$E2E_WORK/root"
cmake --install "$build" --prefix "$root/usr" >/dev/null
expected=(
  usr/bin/plenwick
  usr/share/applications/plenwick.desktop
  usr/share/metainfo/example.plenwick.Plenwick.metainfo.xml
  usr/share/man/man1/plenwick.1.gz
  usr/share/icons/hicolor/scalable/apps/plenwick.svg
  usr/share/doc/Plenwick/LICENSE
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/plenwick.png")
done
for file in "${expected[@]}"; do
  [ -s "$root/$file" ] || fail "missing after install: $file"
done
for size in 16 48 256; do
  [ "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/plenwick.png")" = "${size}x${size}" ] ||
    fail "the ${size} px icon has another size"
done
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' \
  "$root/usr/share/icons/hicolor/scalable/apps/plenwick.svg" || fail "the SVG icon is not well-formed"
desktop-file-validate "$root/usr/share/applications/plenwick.desktop" || fail "desktop entry refused"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/example.plenwick.Plenwick.metainfo.xml" ||
  fail "metainfo refused"
zcat "$root/usr/share/man/man1/plenwick.1.gz" | man -l - >/dev/null 2>&1 ||
  zcat "$root/usr/share/man/man1/plenwick.1.gz" | grep -q '^.SH OPTIONS' || fail "no man page"
"$root/usr/bin/plenwick" --version | grep -q '^plenwick [0-9]' || fail "the installed program has no version"

echo "== the .deb"
cmake -E make_directory "$E2E_WORK/package"
(cd "$build" && cpack -G DEB -B "$E2E_WORK/package" >/dev/null) || fail "cpack failed"
deb=$(ls "$E2E_WORK"/package/plenwick_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# fonts-wine: the ruler's Tahoma.
for library in libqt6widgets6 libqt6network6 libx11-6 libxext6 libfreetype6 libfontconfig1 libc6 \
  fonts-wine; do
  [[ "$depends" == *"$library"* ]] || fail "the package does not depend on $library"
done
[ "$(dpkg-deb -f "$deb" Package)" = plenwick ] || fail "package name"
unpacked="$E2E_WORK/unpacked"
dpkg -x "$deb" "$unpacked"
for file in "${expected[@]}"; do
  case "$file" in
    usr/share/doc/*) continue ;;
  esac
  [ -s "$unpacked/$file" ] || fail "missing in the package: $file"
done
"$unpacked/usr/bin/plenwick" --version | grep -q '^plenwick [0-9]' || fail "the packaged program does not run"

echo "== the Windows zip (made by scripts/package.sh when the Windows program is built)"
for zip in "$build"/packages/plenwick-*-windows-x86_64.zip; do
  [ -e "$zip" ] || continue
  names=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$zip")
  for file in plenwick.exe README.md LICENSE; do
    grep -q "/$file\$" <<<"$names" || fail "$zip lacks $file"
  done
done
echo "PASS"
