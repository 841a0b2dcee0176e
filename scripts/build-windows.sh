#!/usr/bin/env bash
# Cross-builds the Windows program and its tools with MinGW-w64 into
# build-windows/ (or the folder given).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-windows}
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchain-mingw-w64.cmake"
cmake --build "$out" -j"$(nproc)"
