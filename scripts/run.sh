#!/usr/bin/env bash
# Builds velmarin.exe and starts it under Wine.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
. scripts/env.sh

if [ -z "${DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
run: there is no X display to show the window on (DISPLAY is not set).
On a machine without a screen, start a virtual one and try again:
    Xvfb :1 -screen 0 1920x1080x24 &
    export DISPLAY=:1
    scripts/run.sh
MSG
  exit 2
fi

cmake --preset windows >/dev/null
cmake --build --preset windows --target velmarin
exe=build/windows/velmarin.exe
if [ "$VELMARIN_WINDOWS_PRESET" != windows ]; then
  echo "run: this machine cannot run 32-bit code; starting the 64-bit build of the same sources" >&2
  cmake --preset "$VELMARIN_WINDOWS_PRESET" >/dev/null
  cmake --build --preset "$VELMARIN_WINDOWS_PRESET" --target velmarin
  exe="build/$VELMARIN_WINDOWS_PRESET/velmarin.exe"
fi
exec env LC_ALL="$VELMARIN_WINE_LOCALE" "$VELMARIN_WINE_LOADER" "$exe"
