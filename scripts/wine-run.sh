#!/usr/bin/env bash
# Runs one Windows program under the project's Wine prefix (ctest's emulator).
. "$(dirname "${BASH_SOURCE[0]}")/env.sh"
LC_ALL="$VELMARIN_WINE_LOCALE" exec "$VELMARIN_WINE_LOADER" "$@"
