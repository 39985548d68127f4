#!/usr/bin/env bash
# Starts the program on a display of its own, waits for its window and saves a
# screenshot, for looking at it as a user would. Extra arguments are xdotool
# commands run before the screenshot, e.g.:
#   scripts/look.sh /tmp/shot.png "mousemove 700 300" "click 1"
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
. scripts/env.sh
. scripts/wine-session.sh
out="${1:-/tmp/velmarin.png}"
shift || true
build="build/$VELMARIN_WINDOWS_PRESET"
[ -f "$build/velmarin.exe" ] || { echo "look: build $build first" >&2; exit 1; }
velmarin_session_start "$build/velmarin_keepalive.exe"
LC_ALL="$VELMARIN_WINE_LOCALE" "$VELMARIN_WINE_LOADER" "$build/velmarin.exe" </dev/null >/dev/null 2>&1 &
# Wine names the program's X window class after the program file; the window
# shows only once its first picture is composed.
for _ in $(seq 300); do
  xdotool search --onlyvisible --classname velmarin.exe >/dev/null 2>&1 && break
  sleep 0.1
done
sleep "${VELMARIN_LOOK_DELAY:-1.5}"
for cmd in "$@"; do
  # shellcheck disable=SC2086
  xdotool $cmd
  sleep 0.3
done
import -window root "$out"
echo "look: saved $out" >&2
