#!/usr/bin/env bash
# The cross-built unit tests, run under Wine in a fresh prefix.
# Usage: tests/windows/unit_tests.sh WINDOWS_BUILD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_lib.sh"
windows=$(cd "${1:?Windows build folder}" && pwd)
work=$(mktemp -d /tmp/plenwick-wine-tests-XXXXXX)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
make_wine_prefix "$work"
wine "$windows/tests/plenwick_tests.exe" </dev/null
