#!/usr/bin/env bash
# Lists the repeated blocks of the product code (tests and benchmarks left out): pairs of places
# sharing six or more lines of the same shape, as the session tool `duplicates` finds them.
#   scripts/repeated.sh [how many rows, default 40]
set -euo pipefail
cd "$(dirname "$0")/.."
command -v duplicates >/dev/null || { echo "needs the duplicates command on PATH" >&2; exit 1; }
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
git ls-files -co --exclude-standard | grep -v '^tests/\|^bench/' | tar -cf - -T - | tar -xf - -C "$copy"
duplicates --repo "$copy" --most "${1:-40}" --seconds 120
