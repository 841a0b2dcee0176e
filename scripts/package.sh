#!/usr/bin/env bash
# Builds the packages into BUILD/packages: the .deb of the Linux program
# (CPack, from BUILD), and from WINDOWS_BUILD, when it holds plenwick.exe, a
# zip of the Windows program with the README and the licence and its
# installer, an .msi made by wixl from packaging/windows/plenwick.wxs
# (scripts/make-msi.sh).
# Usage: scripts/package.sh [BUILD [WINDOWS_BUILD]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
windows=${2:-build-windows}

cmake --build "$build" --target plenwick plenwick_desktop_files
(cd "$build" && cpack -G DEB -B "$build/packages" >/dev/null)
rm -rf "$build/packages/_CPack_Packages"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
if [ -f "$windows/plenwick.exe" ]; then
  stage=$(mktemp -d)
  trap 'rm -rf "$stage"' EXIT
  folder="plenwick-$version-windows"
  mkdir "$stage/$folder"
  cp "$windows/plenwick.exe" README.md LICENSE "$stage/$folder/"
  (cd "$stage" && cmake -E tar cf "$build/packages/$folder-x86_64.zip" --format=zip "$folder")
  scripts/make-msi.sh "$windows" "$build/packages/plenwick-$version-x86_64.msi" "$version"
fi
ls "$build/packages"
