#!/usr/bin/env bash
# Builds the 32-bit Wine prefix once: no Mono or Gecko prompts, a real Desktop
# folder, the CJK fonts under the face names the program asks for, and no
# window-manager delays.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/env.sh"

stamp="$WINEPREFIX/.velmarin-ready-2"
[ -f "$stamp" ] && exit 0

echo "setup: preparing the Wine prefix in $WINEPREFIX" >&2
mkdir -p "$(dirname "$WINEPREFIX")"
rm -rf "$WINEPREFIX"
DISPLAY= velmarin_wine wineboot --init >/dev/null 2>&1
/usr/lib/wine/wineserver -w

user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
desktop="$user_dir/Desktop"
# A fresh prefix links Desktop to $HOME; the program writes there, so make it a folder of its own.
if [ -L "$desktop" ] || [ ! -d "$desktop" ]; then
  rm -f "$desktop"
  mkdir -p "$desktop"
fi

fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
cp -f /usr/share/wine/fonts/*.ttf "$fonts/" 2>/dev/null || true
# Noto CJK carries Latin letters as well as Chinese, and English family names
# only, which GDI+ needs to find a substitute; GDI+ does no glyph fallback, so
# a CJK-only face would show "Velmarin" as empty boxes.
cp -f /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc \
  /usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc /usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc "$fonts/"

reg_utf8="$(mktemp)"
trap 'rm -f "$reg_utf8" "$reg_utf8.reg"' EXIT
sans="Noto Sans CJK SC"
serif="Noto Serif CJK SC"
{
  printf 'Windows Registry Editor Version 5.00\r\n\r\n'
  printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
  for face in 微软雅黑 "Microsoft YaHei"; do printf '"%s"="%s"\r\n' "$face" "$sans"; done
  for face in 宋体 新宋体 SimSun NSimSun; do printf '"%s"="%s"\r\n' "$face" "$serif"; done
  printf '\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]\r\n'
  for face in Tahoma "Microsoft Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" "Segoe UI"; do
    printf '"%s"=hex(7):%s\r\n' "$face" \
      "$(printf 'NotoSansCJK-Regular.ttc,Noto Sans CJK SC\0\0' | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v | tr -s ' \n' ',' | sed 's/^,//;s/,$//')"
  done
  printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="N"\r\n'
} > "$reg_utf8"
# regedit reads Chinese value names correctly only from a UTF-16LE file with a BOM.
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$reg_utf8"; } > "$reg_utf8.reg"
DISPLAY= velmarin_wine regedit /S "Z:${reg_utf8//\//\\}.reg" >/dev/null 2>&1
/usr/lib/wine/wineserver -w
touch "$stamp"
