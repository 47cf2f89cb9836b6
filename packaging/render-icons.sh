#!/usr/bin/env bash
# Renders the PNG icons from terval.svg (needs rsvg-convert from librsvg2-bin); run after
# changing the SVG and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")"
for size in 48 256; do
  rsvg-convert -w "$size" -h "$size" terval.svg -o "terval-$size.png"
done
