#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENWICK_WINDOWS_BUILD="$PWD/build-windows"
cmake --build build -j"$(nproc)"

# The Windows program, cross-built with MinGW-w64 (its resources made by a
# tool of the Linux build); its tests run under Wine.
scripts/build-windows.sh build-windows build

# The packages: the .deb, the Windows zip and its installer, into build/packages.
scripts/package.sh build build-windows

scripts/check-format.sh

ctest --test-dir build --output-on-failure -j"$(nproc)"

# The fuzzers (clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer), fifteen seconds each: any finding fails the run.
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENWICK_FUZZ=ON
cmake --build build-fuzz -j"$(nproc)"
scripts/run-fuzzers.sh build-fuzz -max_total_time=15

# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer:
# any finding fails the run.
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENWICK_SANITIZE=ON \
  -DPLENWICK_BENCH=OFF
cmake --build build-sanitize -j"$(nproc)" --target plenwick_tests
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" -L unit
