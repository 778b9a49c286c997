#!/usr/bin/env bash
# Installs the Debian packages the program needs (as root or via sudo), without recommended
# packages. Installs only what is missing, so a second run does nothing and needs no network.
#   scripts/setup.sh run    what building and running the program need (scripts/run.sh)
#   scripts/setup.sh test   that, and what the tests need (scripts/test.sh, .ci/run)
# A clerk's PC gets the run list only: no database server runs on it.
set -euo pipefail
what="${1:-run}"
packages=(
  cmake ninja-build g++             # the build
  qt6-base-dev qt6-base-dev-tools   # Qt 6 Widgets, SQL, Print Support, and moc/rcc
  libgl-dev                         # the OpenGL headers Qt 6's CMake files ask for
  libqt6sql6-sqlite                 # the embedded database file
  libqt6sql6-odbc                   # the server mode: Qt's ODBC layer ...
  odbc-postgresql                   # ... and the PostgreSQL driver it loads (no server)
  unixodbc-dev                      # the ODBC C API the server's statements are run through
  fonts-noto-core                   # Noto Sans Devanagari: Hindi on screen and on paper
  xdg-utils                         # xdg-open: Help opens its documents in the desktop's viewer
)
case "$what" in
  run) ;;
  test)
    packages+=(
      postgresql        # the throwaway server of scripts/test_server.sh (its cluster starts
                        # at boot too: this is why a clerk's PC does not get it)
      unixodbc          # isql, with which the set-up of a workstation is checked
      clang-format-14   # the format and format-check targets (.clang-format at the root)
      poppler-utils     # pdftotext and pdfinfo: tests read the PDFs the program writes
      xvfb xauth        # xvfb-run: looking at the windows on a machine without a screen
      openbox           # the window manager of the desktop tests (tests/desktop.sh): the
                        # focus after a message box as a clerk's desktop gives it back
      libpq-dev libsqlite3-dev  # the bare statements the benchmarks time beside the program's;
                                # SQLite's authorizer, with which a test makes reads fail
    )
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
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
