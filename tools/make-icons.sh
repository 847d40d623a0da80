#!/bin/sh
# Renders the program icon's PNG sizes from its SVG. The PNGs are committed,
# so builds need no SVG renderer; run this after changing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")/../assets/desktop"
ID=com.quenlor.DQ8800Setup
mkdir -p icons
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$ID.svg" -o "icons/$size.png"
done
