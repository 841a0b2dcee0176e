#!/usr/bin/env bash
# Installs what is missing, builds and starts the overlay.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

if [ ! -x build/plenwick ]; then
  echo "Built the core and its tools; the overlay window build/plenwick comes with the Linux front end."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Run the overlay on your desktop, or without a screen under Xvfb:" >&2
  echo "  xvfb-run -a build/plenwick" >&2
  exit 1
fi
exec build/plenwick
