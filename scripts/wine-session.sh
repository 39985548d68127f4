# Starts what the Wine tests share, for the caller's lifetime; sourced, not run.
# An Xvfb display of our own, a persistent wineserver and one background Wine
# process that keeps Wine's desktop (and with it the clipboard) alive, so each
# test starts in a fraction of a second. Everything stops when the caller exits.
velmarin_session_start() {
  local keepalive="$1"
  if [ -z "${VELMARIN_KEEP_DISPLAY:-}" ]; then
    local n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
    velmarin_xvfb_pid=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || { echo "wine-session: Xvfb did not start" >&2; return 1; }
  fi
  trap velmarin_session_stop EXIT
  /usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1
  LC_ALL="$VELMARIN_WINE_LOCALE" "$VELMARIN_WINE_LOADER" "$keepalive" </dev/null >/dev/null 2>&1 &
  velmarin_keepalive_pid=$!
  sleep 1
}

velmarin_session_stop() {
  /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  [ -n "${velmarin_keepalive_pid:-}" ] && kill "$velmarin_keepalive_pid" 2>/dev/null || true
  [ -n "${velmarin_xvfb_pid:-}" ] && kill "$velmarin_xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
