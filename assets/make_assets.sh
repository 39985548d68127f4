#!/usr/bin/env bash
# Remakes every file of assets/pictures and the application icon from
# assets/sources. Only Debian's packages are used; the missing ones are
# installed (as root). The same sources and packages give the same bytes.
#
#   assets/make_assets.sh            remake the pictures and the icon
#   assets/make_assets.sh --preview  also draw the window to /tmp/velmarin_preview.png
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

packages=(python3 python3-pil python3-numpy fonts-noto-cjk fonts-inter)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "make_assets: missing ${missing[*]}; run as root to install them" >&2
    exit 1
  fi
  echo "make_assets: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Debian's interpreter, which has the packages above (not one from PATH).
py=/usr/bin/python3
export PYTHONDONTWRITEBYTECODE=1
"$py" "$here/sources/make_pictures.py" "$here/pictures" "$here/icon/velmarin.ico"
if [ "${1:-}" = "--preview" ]; then
  "$py" "$here/sources/preview.py" "$here/pictures" /tmp/velmarin_preview.png /tmp/velmarin_panel.png
  echo "make_assets: preview in /tmp/velmarin_preview.png, the panel alone in /tmp/velmarin_panel.png" >&2
fi
