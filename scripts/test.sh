#!/usr/bin/env bash
# Builds and runs every test: the unit tests in a normal build, again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the end-to-end test of the window.
# Installs what a fresh Debian machine lacks. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DBRIMLOX_SANITIZE=ON -DBRIMLOX_BENCH=OFF
cmake --build build-san -j "$jobs"
(cd build-san && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j "$jobs" -LE e2e)
