#!/usr/bin/env bash
# Renders the clips under content/Sounds from the recipes and tunes in tools/sound.
# Usage: scripts/render-sounds.sh [PATTERN]    only clips whose name matches, e.g. 'Effects/Door_*'
set -euo pipefail
export LC_ALL=C

root=$(cd "$(dirname "$0")/.." && pwd)
pattern=${1:-*}
tunes=$root/tools/sound/music
output=$root/content/Sounds
font=/usr/share/sounds/sf2/FluidR3_GM.sf2

if ! command -v sox abc2midi fluidsynth oggenc | awk 'END { exit NR != 4 }' || [[ ! -f $font ]]; then
  echo "render-sounds: install the packages in scripts/sound-packages.txt first" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$root/tools/sound/studio.sh"
# The closing `true` keeps an unwanted last recipe from counting as a failure.
source <(cat "$root"/tools/sound/recipes/*.sh - <<<true)
