#!/usr/bin/env bash
# Installs what is missing, builds the overlay (and only what it needs) and
# starts it.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: the overlay floats over a desktop's windows, so run ./run.sh in a" >&2
  echo "terminal of your desktop session (X11, or Wayland with XWayland). Over SSH, forward the" >&2
  echo "display (ssh -X) to see it on the machine you sit at." >&2
  exit 1
fi

scripts/install-deps.sh

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j"$(nproc)" --target plenwick
exec build/plenwick "$@"
