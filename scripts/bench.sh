#!/usr/bin/env bash
# Runs the side-by-side benchmark (bench/side_by_side) on the embedded file and on a throwaway
# PostgreSQL server (scripts/pgcluster.sh) with the same fixture: 2,500 places, 2,000,000
# voters and return 4(1). Each figure is the program beside its bare statements, in turns,
# with medians. Builds an optimised build in the given folder first (default build/bench).
#   scripts/bench.sh [build folder]
# The embedded database is kept in /tmp/kestavo_bench_side.db for later runs; the server's is
# made anew each run (a couple of minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/bench}"
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" -j 3 --target bench_side_by_side
bench="$PWD/$build/bench/side_by_side/bench_side_by_side"

echo "== embedded file"
"$bench" /tmp/kestavo_bench_side.db

echo "== server"
source scripts/pgcluster.sh
pgcluster_start -c shared_buffers=256MB -c max_wal_size=4GB
psql=("${pgcluster_as[@]}" "$pgcluster_bin/psql" -X -q -h 127.0.0.1 -p "$PGCLUSTER_PORT"
      -U "$PGCLUSTER_USER" -v ON_ERROR_STOP=1)
"${psql[@]}" -d postgres -c "CREATE DATABASE kestavo TEMPLATE template0 ENCODING 'UTF8'"
"${psql[@]}" -d kestavo -f "$PWD/db/schema.postgresql.sql" -f "$PWD/db/reference.sql" >/dev/null
cat > "$PGCLUSTER_DIR/odbc.ini" <<INI
[kestavo]
Driver     = PostgreSQL Unicode
Servername = 127.0.0.1
Port       = $PGCLUSTER_PORT
Database   = kestavo
Username   = $PGCLUSTER_USER
Password   =
INI
ODBCINI="$PGCLUSTER_DIR/odbc.ini" \
KESTAVO_BENCH_PQ="host=127.0.0.1 port=$PGCLUSTER_PORT user=$PGCLUSTER_USER dbname=kestavo" \
  "$bench" --server
