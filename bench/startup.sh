#!/usr/bin/env bash
# Start-up, memory and idle cost of velmarin.exe against a bare window program
# (bench/bare_window_win.cpp), both under Wine on a virtual display of their
# own, measured in one run. Prints the figures and the ratios.
#
# Where this machine cannot run 32-bit code it measures the 64-bit build under
# 64-bit Wine, as scripts/env.sh chooses. Export VELMARIN_WINEPREFIX to use a
# Wine prefix of your own: the cold start-up stops that prefix's wineserver.
#   bench/startup.sh [runs] [idle seconds a round] [program]
# A program given last (say, a copy of an earlier build) is measured in place
# of the one just built, for a before-and-after in one period.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
. scripts/env.sh

runs="${1:-5}"
idle="${2:-10}"
program="${3:-}"
preset="$VELMARIN_WINDOWS_PRESET"
[ "$preset" = windows ] ||
  echo "startup: this machine cannot run 32-bit code; measuring the $preset build under 64-bit Wine" >&2
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j 4 --target velmarin velmarin_bare_window velmarin_keepalive >/dev/null
build="build/$preset"

n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
xvfb_pid=$!
stop() {
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
}
trap stop EXIT
export DISPLAY=":$n"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Only Wine's own processes get the Chinese locale (scripts/env.sh).
LC_ALL="$VELMARIN_WINE_LOCALE" python3 bench/startup_measure.py --loader "$VELMARIN_WINE_LOADER" \
  --program "${program:-$build/velmarin.exe}" --bare "$build/velmarin_bare_window.exe" \
  --keepalive "$build/velmarin_keepalive.exe" --runs "$runs" --idle-seconds "$idle"
