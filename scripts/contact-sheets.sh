#!/bin/bash
# Lays the screens' shots side by side, one sheet for each shape and language, to look at:
#   ctest --preset release -R screens/ && scripts/contact-sheets.sh [SHOTS] [OUT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
shots=${1:-$root/build/shots/screens}
out=${2:-$root/build/contact-sheets}
[ -d "$shots" ] || { echo "no shots in $shots: run ctest --preset release -R screens/ first" >&2; exit 1; }
mkdir -p "$out"
# The labels' font is one that the game's packages bring: ImageMagick's default needs Ghostscript's fonts.
font=$(fc-match -f '%{file}' 'Comic Neue')
for folder in "$shots"/*/; do
  tag=$(basename "$folder")
  montage -label '%t' "$folder"*.png -tile 4x -geometry 640x360+6+6 -font "$font" -pointsize 18 -background '#2a2438' \
    -fill '#f3e6c8' -title "$tag" "$out/$tag.jpg"
  echo "$out/$tag.jpg"
done
