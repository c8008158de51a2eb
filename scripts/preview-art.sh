#!/bin/bash
# Draws a sheet as the game will show it: preview-art.sh SHEET.svg OUT.png [ID-TO-HIDE...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for baker in "$root"/build*/bin/bake-art; do
  [ -x "$baker" ] && exec "$baker" --kit "$root/content/Kit" --preview "$@"
done
echo "bake-art is not built yet: run scripts/build.sh" >&2
exit 1
