#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test (as root or via sudo).
# Installs only what is missing, so a second run does nothing and needs no network.
set -euo pipefail
# postgresql and odbc-postgresql: the database server and its ODBC driver, for the second test
# run (scripts/test_server.sh); installing them starts no server.
# clang-format-14: the format and format-check targets (.clang-format at the root).
# unixodbc-dev: the ODBC C headers the server statements are built with; libpq-dev and
# libsqlite3-dev: the bare statements the benchmarks time beside the program's.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite
          libqt6sql6-odbc libgl-dev fonts-noto-core poppler-utils xvfb xauth
          postgresql odbc-postgresql clang-format-14)
packages+=(unixodbc-dev libpq-dev libsqlite3-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
