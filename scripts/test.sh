#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs the tests in parallel.
#   scripts/test.sh [build folder] [CMake options]   (default build/test, a plain Debug build)
# CI passes its own folder and -DKESTAVO_WERROR=ON -DKESTAVO_SANITIZE=ON (.ci/run).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/test}"
scripts/setup.sh test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${@:2}" >/dev/null
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
