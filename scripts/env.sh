# Shared settings for the project's scripts; sourced, not run.
#
# The program is a 32-bit Windows program and runs under 32-bit Wine. Some Linux
# machines cannot execute 32-bit x86 code at all (no IA-32 emulation in the
# kernel); there the Wine tests and the run command use a 64-bit build of the
# same sources under 64-bit Wine instead.
velmarin_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

velmarin_can_run_i386() { /usr/lib/wine/wine --version >/dev/null 2>&1; }

if [ -z "${VELMARIN_WINE_ARCH:-}" ]; then
  if [ -x /usr/lib/wine/wine ] && velmarin_can_run_i386; then
    VELMARIN_WINE_ARCH=win32
  else
    VELMARIN_WINE_ARCH=win64
  fi
fi
export VELMARIN_WINE_ARCH
if [ "$VELMARIN_WINE_ARCH" = win32 ]; then
  export WINEARCH=win32 VELMARIN_WINDOWS_PRESET=windows VELMARIN_WINE_LOADER=/usr/lib/wine/wine
else
  export WINEARCH=win64 VELMARIN_WINDOWS_PRESET=windows-x64 VELMARIN_WINE_LOADER=/usr/lib/wine/wine64
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="${VELMARIN_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/velmarin/wine-$VELMARIN_WINE_ARCH}"
# Wine takes its ANSI code page from the locale: zh_CN gives 936, as on the
# Chinese Windows this program is made for. Only Wine's own commands get it.
export VELMARIN_WINE_LOCALE=zh_CN.UTF-8
velmarin_wine() { LC_ALL="$VELMARIN_WINE_LOCALE" "$VELMARIN_WINE_LOADER" "$@"; }
