#!/usr/bin/env bash
# Runs the main-road tests (CTest label "server") a second time against a throwaway PostgreSQL
# server: a cluster made in a temporary folder, listening on 127.0.0.1 at a free port, stopped
# and removed at the end, also when a test fails. Each test executable makes its own database
# there and declares the data source "kestavo" in a private odbc.ini (tests/common). Then the
# README's commands for several workstations are followed against the same server.
#   scripts/test_server.sh [build folder]   (default build/test, already built)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/test}"
bin=/usr/lib/postgresql/15/bin
work="$(mktemp -d /tmp/kestavo-pg.XXXXXX)"
# initdb and postgres refuse to run as root: as root the cluster belongs to "postgres".
as=()
user="$(id -un)"
if [ "$(id -u)" -eq 0 ]; then
  chown postgres: "$work"
  as=(runuser -u postgres --)
  user=postgres
fi
stop() {
  "${as[@]}" "$bin/pg_ctl" -D "$work/data" -m fast stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap stop EXIT
"${as[@]}" "$bin/initdb" -D "$work/data" -A trust -E UTF8 --locale=C.UTF-8 >/dev/null
started=""
for _ in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 30000))
  if "${as[@]}" "$bin/pg_ctl" -D "$work/data" -w -l "$work/server.log" \
       -o "-c listen_addresses=127.0.0.1 -p $port -k $work -c fsync=off" start >/dev/null; then
    started=1
    break
  fi
done
[ -n "$started" ] || { cat "$work/server.log" >&2; exit 1; }
export KESTAVO_TEST_SERVER="127.0.0.1:$port:$user"
(cd "$build" && ctest -L server --output-on-failure -j "$(nproc)" "${@:2}")
scripts/check_workstations.sh "$work/data" "$port"
