#!/usr/bin/env bash
# Runs the X11 front end's tests against a fresh Xvfb.
# Usage: tests/x11/run_x11_tests.sh TEST_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
binary=${1:?test binary}
start_xvfb
"$binary"
