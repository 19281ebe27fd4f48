#!/bin/sh
# Re-renders every PNG from its SVG source. The PNGs are committed, so the
# build never needs this; run it after editing an SVG.
# Needs rsvg-convert (Debian package librsvg2-bin) and the DejaVu fonts.
set -eu
cd "$(dirname "$0")"

if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
  exit 1
fi

# Each SVG carries its own pixel size.
for svg in splash.svg continue.svg banner.svg logo.svg toolbar/*.svg; do
  rsvg-convert "$svg" -o "${svg%.svg}.png"
done

# One icon design: 32 and 64 for the windows, every size for the desktop's
# icon theme (icon.png is its 32).
rsvg-convert -w 32 -h 32 icon.svg -o icon.png
for size in 16 48 64 128 256; do
  rsvg-convert -w $size -h $size icon.svg -o icon-$size.png
done
