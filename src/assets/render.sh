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

# One icon design, two sizes.
rsvg-convert -w 64 -h 64 icon.svg -o icon-64.png
rsvg-convert -w 32 -h 32 icon.svg -o icon.png
