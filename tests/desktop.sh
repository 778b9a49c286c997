#!/usr/bin/env bash
# Runs a test program on a desktop of its own, as a clerk's PC runs the program: an X server
# (Xvfb, on a display number it picks itself, so that tests can run side by side) with the
# openbox window manager, and Qt's xcb platform. Both are stopped when the test ends.
#   tests/desktop.sh <test program> [its arguments]
set -euo pipefail
dir="$(mktemp -d)"
xvfb=""
wm=""
stop() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap stop EXIT

# Xvfb writes the display number it took once it listens.
exec 3>"$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$dir/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$dir/display")"

# openbox runs its start-up command once it manages the screen: the test starts after that.
openbox --sm-disable --config-file /dev/null --startup "touch $dir/wm-ready" \
  >"$dir/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 200); do
  [ -e "$dir/wm-ready" ] && break
  kill -0 "$wm" 2>/dev/null || { cat "$dir/openbox.log" >&2; exit 1; }
  sleep 0.05
done
[ -e "$dir/wm-ready" ] || { echo "openbox did not start" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
