#!/usr/bin/env bash
# Show screenshots as players with red-green colour blindness see them. For each PNG given,
# writes NAME-deuteranopia.png, NAME-protanopia.png and NAME-compare.png (normal vision,
# deuteranopia and protanopia side by side) into the output folder.
#
#   scripts/colour-vision.sh [--out DIR] FILE.png...     (default DIR: beside each file)
#
# The simulation is the full-severity one of Machado, Oliveira and Fernandes (2009), applied in
# linear light; tests/presentation/palette_test.cpp checks the palette with the same matrices.
set -euo pipefail

usage() { echo "usage: $0 [--out DIR] FILE.png..." >&2; exit 2; }

out=""
if [ "${1:-}" = "--out" ]; then
  [ $# -ge 2 ] || usage
  out=$2
  shift 2
fi
[ $# -ge 1 ] || usage
command -v convert >/dev/null || { echo "$0: needs ImageMagick's convert (scripts/install-deps.sh test)" >&2; exit 1; }
[ -z "$out" ] || mkdir -p "$out"

deuteranopia="0.367322 0.860646 -0.227968  0.280085 0.672501 0.047413  -0.011820 0.042940 0.968881"
protanopia="0.152286 1.052583 -0.204868  0.114503 0.786281 0.099216  -0.003882 -0.048116 1.051998"

# simulate IN MATRIX OUT: the picture through a 3 x 3 matrix, in linear light.
simulate() {
  convert "$1" -alpha off -colorspace RGB -color-matrix "$2" -colorspace sRGB "$3"
}

for file in "$@"; do
  [ -f "$file" ] || { echo "$0: no such file: $file" >&2; exit 1; }
  dir=${out:-$(dirname "$file")}
  name=$(basename "$file" .png)
  simulate "$file" "$deuteranopia" "$dir/$name-deuteranopia.png"
  simulate "$file" "$protanopia" "$dir/$name-protanopia.png"
  convert "$file" -alpha off "$dir/$name-deuteranopia.png" "$dir/$name-protanopia.png" +append "$dir/$name-compare.png"
  echo "$dir/$name-compare.png"
done
