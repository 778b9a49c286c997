#!/usr/bin/env bash
# Installs what building and running need, builds the program and starts it on its embedded
# database.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release --target kestavo
exec build/release/kestavo "$@"
