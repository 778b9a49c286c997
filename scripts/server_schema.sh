#!/usr/bin/env bash
# Writes db/schema.postgresql.sql, the schema an administrator runs on a PostgreSQL server,
# from db/schema.sql, the one source of the tables. With --check it only compares and fails
# when the stored file is out of date (a test runs it so that the two never drift).
#   COLLATE RTRIM             -> COLLATE "C" (code-point order, as SQLite compares; the program
#                                right-trims every text it writes and binds, so trailing blanks
#                                never reach the server)
#   (CAST(x) COLLATE RTRIM)   -> ((CAST(x))) (an index on a number carries no collation)
#   NUMERIC(p)                -> NUMERIC (the server would round a fraction the embedded
#                                database keeps; both keep what was typed)
#   CREATE VIEW IF NOT EXISTS -> DROP VIEW IF EXISTS + CREATE VIEW
#   the lines between "-- embedded only: begin" and "end" (triggers) are left out, and lines
#   "--pg ..." (the server's form of them) are taken in
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
generate() {
  cat <<'HEAD'
-- Tables of a PostgreSQL server database (15 or later), for several workstations.
-- Generated from schema.sql by scripts/server_schema.sh: do not edit, edit schema.sql.
-- Run it, then reference.sql, as the database's owner:
--   psql -v ON_ERROR_STOP=1 -d kestavo -f schema.postgresql.sql -f reference.sql
-- Text columns use the "C" collation: names compare and sort by code point as on the embedded
-- database, whatever the database's own collation.
HEAD
  sed -n '/^-- Geography/,$p' "$root/db/schema.sql" |
    sed -e '/^-- embedded only: begin/,/^-- embedded only: end/d' -e 's/^--pg //' |
    sed -E -e 's/COLLATE RTRIM/COLLATE "C"/g' \
           -e 's/NUMERIC\([0-9]+\)/NUMERIC/g' \
           -e 's/\((CAST\([^)]*\)) COLLATE "C"\)/((\1))/' \
           -e 's/^CREATE VIEW IF NOT EXISTS ([A-Za-z_0-9]+) AS/DROP VIEW IF EXISTS \1;\nCREATE VIEW \1 AS/'
}
if [ "${1:-}" = "--check" ]; then
  if ! diff -u "$root/db/schema.postgresql.sql" <(generate); then
    echo "db/schema.postgresql.sql is out of date: run scripts/server_schema.sh" >&2
    exit 1
  fi
else
  generate > "$root/db/schema.postgresql.sql"
fi
