#!/usr/bin/env bash
# A throwaway PostgreSQL 15 cluster for tests and benchmarks, sourced by scripts/test_server.sh
# and scripts/bench.sh: made in a temporary folder, listening on 127.0.0.1 at a free port,
# stopped and removed when the sourcing script ends (also when it fails).
#   source scripts/pgcluster.sh; pgcluster_start [extra server options ...]
# sets PGCLUSTER_DIR, PGCLUSTER_PORT, PGCLUSTER_USER (the cluster's superuser) and
# PGCLUSTER_LOG (the server's log).
pgcluster_bin=/usr/lib/postgresql/15/bin
pgcluster_as=()

pgcluster_stop() {
  [ -n "${PGCLUSTER_DIR:-}" ] || return 0
  "${pgcluster_as[@]}" "$pgcluster_bin/pg_ctl" -D "$PGCLUSTER_DIR/data" -m fast stop \
    >/dev/null 2>&1 || true
  rm -rf "$PGCLUSTER_DIR"
  PGCLUSTER_DIR=""
}

pgcluster_start() {
  PGCLUSTER_DIR="$(mktemp -d /tmp/kestavo-pg.XXXXXX)"
  PGCLUSTER_LOG="$PGCLUSTER_DIR/server.log"
  trap pgcluster_stop EXIT
  # initdb and postgres refuse to run as root: as root the cluster belongs to "postgres".
  PGCLUSTER_USER="$(id -un)"
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$PGCLUSTER_DIR"
    pgcluster_as=(runuser -u postgres --)
    PGCLUSTER_USER=postgres
  fi
  "${pgcluster_as[@]}" "$pgcluster_bin/initdb" -D "$PGCLUSTER_DIR/data" -A trust -E UTF8 \
    --locale=C.UTF-8 >/dev/null
  local started="" port
  for _ in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 30000))
    if "${pgcluster_as[@]}" "$pgcluster_bin/pg_ctl" -D "$PGCLUSTER_DIR/data" -w \
         -l "$PGCLUSTER_LOG" \
         -o "-c listen_addresses=127.0.0.1 -p $port -k $PGCLUSTER_DIR $*" start >/dev/null; then
      started=1
      break
    fi
  done
  if [ -z "$started" ]; then
    cat "$PGCLUSTER_LOG" >&2
    return 1
  fi
  PGCLUSTER_PORT=$port
}
