#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the tests in parallel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/test
cd build/test
ctest --output-on-failure -j "$(nproc)"
