#!/bin/sh
# Re-renders tavrimo.ico, the Windows programs' icon, from the window icon's
# SVG source in the sizes Explorer, the taskbar and the Start menu ask for.
# The icon is committed, so the build never needs this; run it after editing
# src/assets/icon.svg. Needs rsvg-convert (librsvg2-bin) and icotool (icoutils).
set -eu
cd "$(dirname "$0")"

for tool in rsvg-convert icotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is missing: apt-get install librsvg2-bin icoutils" >&2
    exit 1
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for size in 16 20 24 32 40 48 64 256; do
  rsvg-convert -w $size -h $size ../../src/assets/icon.svg -o "$tmp/$size.png"
done
# The 256-pixel image stays PNG inside the icon (-r), as Windows expects.
icotool -c -o tavrimo.ico "$tmp/16.png" "$tmp/20.png" "$tmp/24.png" "$tmp/32.png" \
  "$tmp/40.png" "$tmp/48.png" "$tmp/64.png" -r "$tmp/256.png"
