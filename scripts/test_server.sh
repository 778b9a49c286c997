#!/usr/bin/env bash
# Runs the main-road tests (CTest label "server") a second time against a throwaway PostgreSQL
# server (scripts/pgcluster.sh), stopped and removed at the end, also when a test fails. Each
# test executable makes its own database there and declares the data source "kestavo" in a
# private odbc.ini (tests/common). Then the README's commands for several workstations are
# followed against the same server.
#   scripts/test_server.sh [build folder]   (default build/test, already built)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/test}"
source scripts/pgcluster.sh
pgcluster_start -c fsync=off
export KESTAVO_TEST_SERVER="127.0.0.1:$PGCLUSTER_PORT:$PGCLUSTER_USER"
# The server's log: a test counts the statements a save sends there.
export KESTAVO_TEST_SERVER_LOG="$PGCLUSTER_LOG"
(cd "$build" && ctest -L server --output-on-failure -j "$(nproc)" "${@:2}")
scripts/check_workstations.sh "$PGCLUSTER_DIR/data" "$PGCLUSTER_PORT"
