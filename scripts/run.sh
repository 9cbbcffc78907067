#!/usr/bin/env bash
# Builds the calculator and starts it. Installs what a fresh Debian machine lacks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target brimlox
exec ./build/window/brimlox
