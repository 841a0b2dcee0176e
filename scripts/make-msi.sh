#!/usr/bin/env bash
# Makes the Windows installer (an .msi, with wixl from Debian's msitools)
# of the program cross-built in WINDOWS_BUILD, from
# packaging/windows/plenwick.wxs, with the README and the licence.
# Usage: scripts/make-msi.sh WINDOWS_BUILD OUT.msi VERSION
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
windows=$(cd "${1:?Windows build folder}" && pwd)
out=${2:?output file}
version=${3:?version, such as 1.2.1}
command -v wixl >/dev/null || { echo "error: wixl is not installed (scripts/install-deps.sh)" >&2; exit 1; }
# wixl finds the files by names relative to where it runs: a stage of them.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$windows/plenwick.exe" "$windows/generated-resources/icon.ico" "$root/README.md" "$stage/"
cp "$root/LICENSE" "$stage/LICENSE.txt"
cp "$root/packaging/windows/plenwick.wxs" "$stage/"
out_abs=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")
(cd "$stage" && wixl --arch x64 -o "$out_abs" -D Version="$version" -D Exe=plenwick.exe \
  -D Readme=README.md -D Licence=LICENSE.txt -D Icon=icon.ico plenwick.wxs)
