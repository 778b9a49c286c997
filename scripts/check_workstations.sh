#!/usr/bin/env bash
# Follows the commands of README.md's "Several workstations" against a throwaway PostgreSQL
# cluster, as they are written there apart from the addresses, so that the README cannot drift
# from what works. Each step's commands are taken from the README's indented blocks:
#   1 (server, root)   the system cluster's files and service become the throwaway cluster's;
#                      package installs are left out (the test command has installed them)
#   2 (postgres)       run as the cluster's owner; createuser's password prompt is answered
#   3 (source folder)  run in this source folder; psql's password prompt is answered
#   4 (a clerk)        run with a home folder of its own; then isql must say "Connected!"
# The cluster's host lines are made to ask for a password (as on a Debian server) first, so that
# the password in ~/.pgpass is really what lets the workstation in.
#   scripts/check_workstations.sh DATA-FOLDER PORT   (a running cluster, listening on 127.0.0.1)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
data="$1"
port="$2"
password="the-password" # the one the README's ~/.pgpass line holds
socket="$(dirname "$data")"
as=()
[ "$(id -u)" -eq 0 ] && as=(runuser -u "$(stat -c %U "$data")" --)

# The commands of step N: the lines indented by 8 blanks under "N. " within the section.
step() {
  awk -v n="$1" '
    /^## / { inside = ($0 == "## Several workstations") }
    inside && /^[0-9]+\. / { current = $1 }
    inside && current == n "." && /^        / { print substr($0, 9) }' "$root/README.md"
}
# The addresses: the office's network and server become this machine, the port the cluster's.
local_addresses() {
  sed -e 's|192\.168\.1\.0/24|127.0.0.1/32|g' -e 's|192\.168\.1\.10|127.0.0.1|g' \
      -e "s|5432|$port|g" -e '/^apt-get install/d'
}
for n in 1 2 3 4; do
  [ -n "$(step $n)" ] || { echo "README: step $n of \"Several workstations\" has no commands" >&2; exit 1; }
done

"${as[@]}" sed -i -E 's/^(host\s.*)\btrust$/\1scram-sha-256/' "$data/pg_hba.conf"
step 1 | local_addresses |
  sed -e "s|/etc/postgresql/15/main/|$data/|g" \
      -e "s|^systemctl restart postgresql$|/usr/lib/postgresql/15/bin/pg_ctl -D $data -l $socket/server.log -w restart|" |
  "${as[@]}" bash -euo pipefail >/dev/null
# No terminal, so that the password prompts read what is typed here.
printf '%s\n%s\n' "$password" "$password" |
  setsid -w "${as[@]}" env PGHOST="$socket" PGPORT="$port" \
    bash -euo pipefail -c "$(step 2 | local_addresses)"
(cd "$root" && PGPORT="$port" PGPASSWORD="$password" bash -euo pipefail -c "$(step 3 | local_addresses)") >/dev/null
clerk="$(mktemp -d /tmp/kestavo-clerk.XXXXXX)"
trap 'rm -rf "$clerk"' EXIT
# The clerk's home: HOME for the shell and the driver (~/.pgpass); the driver manager finds a
# user's ~/.odbc.ini through the password database, so it is named to it.
out="$(cd "$clerk" && HOME="$clerk" ODBCINI="$clerk/.odbc.ini" \
         bash -euo pipefail -c "$(step 4 | local_addresses)" 2>&1)" || true
if ! grep -q "Connected!" <<<"$out"; then
  echo "README \"Several workstations\": the workstation could not connect:" >&2
  echo "$out" >&2
  exit 1
fi
[ "$(stat -c %a "$clerk/.pgpass")" = 600 ] && [ "$(stat -c %a "$clerk/.odbc.ini")" = 600 ]
echo "README \"Several workstations\": followed, the workstation connected"
