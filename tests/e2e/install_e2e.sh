#!/usr/bin/env bash
# The install tree and the .deb: what cmake --install puts where, the
# desktop entry and the AppStream metainfo checked by their validators, and
# the package's files, dependencies and programs, and lintian's verdict on
# it (no error, no warning).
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
  usr/bin/plenwick-render
  usr/bin/plenwick-settings
  usr/share/applications/plenwick.desktop
  usr/share/metainfo/example.plenwick.Plenwick.metainfo.xml
  usr/share/man/man1/plenwick.1.gz
  usr/share/man/man1/plenwick-render.1.gz
  usr/share/man/man1/plenwick-settings.1.gz
  usr/share/icons/hicolor/scalable/apps/plenwick.svg
  usr/share/doc/plenwick/LICENSE
  usr/share/doc/plenwick/copyright
  usr/share/doc/plenwick/changelog.gz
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
for page in plenwick plenwick-render plenwick-settings; do
  zgrep -q '^\.SH DESCRIPTION' "$root/usr/share/man/man1/$page.1.gz" || fail "no man page of $page"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  "$root/usr/share/doc/plenwick/copyright" || fail "the copyright file is not machine-readable"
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
"$unpacked/usr/bin/plenwick-settings" "$E2E_WORK/made.pwk" --guides 0 || fail "the packaged plenwick-settings does not run"
"$unpacked/usr/bin/plenwick-render" "$E2E_WORK/made.pwk" "$E2E_WORK/made.png" >/dev/null ||
  fail "the packaged plenwick-render does not run"
[ "$(identify -format '%m' "$E2E_WORK/made.png")" = PNG ] || fail "plenwick-render wrote no PNG"

echo "== lintian"
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh)"
# Informational tags (I:) are not shown; an error or a warning fails.
verdict=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
echo "${verdict:-lintian: no error, no warning}"
if grep -q '^[EW]: ' <<<"$verdict"; then
  fail "lintian found errors or warnings in the package"
fi

echo "== the Windows zip and installer (made by scripts/package.sh when the Windows program is built)"
for msi in "$build"/packages/plenwick-*-x86_64.msi; do
  [ -e "$msi" ] || continue
  files=$(msiinfo export "$msi" File | tr -d '\r' | awk -F'\t' 'NR > 3 {print $3}')
  for file in plenwick.exe README.md LICENSE.txt; do
    grep -qx "$file" <<<"$files" || fail "$msi lacks $file: $files"
  done
  properties=$(msiinfo export "$msi" Property | tr -d '\r')
  grep -q '^ARPPRODUCTICON' <<<"$properties" || fail "$msi gives Apps & features no icon"
  echo "$(basename "$msi"): $(awk '$1 == "ProductVersion" {print "version", $2}' <<<"$properties")"
done
for zip in "$build"/packages/plenwick-*-windows-x86_64.zip; do
  [ -e "$zip" ] || continue
  names=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$zip")
  for file in plenwick.exe README.md LICENSE; do
    grep -q "/$file\$" <<<"$names" || fail "$zip lacks $file"
  done
done
echo "PASS"
