#!/usr/bin/env bash
# Installs what the build and the tests need, and prepares the Wine prefix.
# Safe to run again: it installs only what is missing and builds the prefix once.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

log() { printf 'setup: %s\n' "$*" >&2; }

need_root() {
  if [ "$(id -u)" -ne 0 ]; then
    log "installing packages needs root; run: sudo $0"
    exit 1
  fi
}

packages=(
  cmake ninja-build g++ googletest libbenchmark-dev libpixman-1-dev zlib1g-dev
  g++-mingw-w64-i686-posix binutils-mingw-w64-i686 g++-mingw-w64-x86-64-posix
  wine wine32:i386 wine64
  libxfixes3:i386 libxi6:i386 libxrandr2:i386 libxrender1:i386 libxcursor1:i386
  libxinerama1:i386 libxcomposite1:i386 libxxf86vm1:i386
  xvfb x11-utils xdotool imagemagick
  fonts-noto-cjk fonts-wine locales
  clang libclang-rt-14-dev
)

missing=()
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  need_root
  log "adding the i386 architecture"
  dpkg --add-architecture i386
  apt_updated=""
fi
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  need_root
  log "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A Chinese locale, so that X window titles and Wine's ANSI code page (936) match
# the Windows this program is made for.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  need_root
  log "generating the zh_CN.UTF-8 locale"
  localedef -i zh_CN -f UTF-8 zh_CN.UTF-8 >/dev/null 2>&1 || true
fi

# Decide on the Wine flavour only now that Wine is installed.
. "$here/env.sh"
"$here/wine-prefix.sh"
