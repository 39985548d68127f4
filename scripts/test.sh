#!/usr/bin/env bash
# Builds everything and runs every test: the pure code natively (ASan, UBSan),
# then the Win32 code under Wine on an Xvfb display of its own.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
. scripts/env.sh
. scripts/wine-session.sh

jobs="$(nproc)"
cmake --preset native -DVELMARIN_WERROR=ON >/dev/null
cmake --build --preset native -j "$jobs"
cmake --preset windows -DVELMARIN_WERROR=ON >/dev/null
if [ "$VELMARIN_WINDOWS_PRESET" = windows ]; then
  cmake --build --preset windows -j "$jobs"
else
  # The product is built all the same; its tests run on the 64-bit build.
  echo "test: this machine cannot run 32-bit code; the Wine tests use the $VELMARIN_WINDOWS_PRESET build" >&2
  cmake --build --preset windows -j "$jobs" --target velmarin
  cmake --preset "$VELMARIN_WINDOWS_PRESET" -DVELMARIN_WERROR=ON >/dev/null
  cmake --build --preset "$VELMARIN_WINDOWS_PRESET" -j "$jobs"
fi

native_status=0
ctest --preset native || native_status=$?

# The conversion of clipboard bitmaps takes bytes from other programs: fuzz it.
fuzz_status=0
fuzz/run.sh 30 || fuzz_status=$?

velmarin_session_start "build/$VELMARIN_WINDOWS_PRESET/velmarin_keepalive.exe"
windows_status=0
ctest --preset "$VELMARIN_WINDOWS_PRESET" || windows_status=$?

[ "$native_status" -eq 0 ] || echo "test: native tests failed" >&2
[ "$fuzz_status" -eq 0 ] || echo "test: fuzzing found a fault" >&2
[ "$native_status" -eq 0 ] && [ "$fuzz_status" -eq 0 ] && [ "$windows_status" -eq 0 ]
