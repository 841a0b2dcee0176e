#!/usr/bin/env bash
# Installs what is missing, builds the overlay (and only what it needs) and
# starts it.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Run the overlay on your desktop, or without a screen under Xvfb:" >&2
  echo "  xvfb-run -a build/plenwick" >&2
  exit 1
fi

scripts/install-deps.sh

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j"$(nproc)" --target plenwick
exec build/plenwick "$@"
