#!/bin/bash
# The processor time of the real game, all of its threads, over 30 s in a 1728 x 972 window: at
# the title, then in each room named, continued from a save made for it. Read from /proc.
# Usage: xvfb-run -a -s "-screen 0 1920x1080x24" bench/window_cpu.sh build/bin [ROOM...]
set -u
bin=$(realpath "$1")
shift
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
seconds=${SECONDS_MEASURED:-30}
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# measure NAME PID: prints the cores used over the next $seconds.
measure() {
  local before after began ended
  before=$(cpu_ticks "$2")
  began=$(date +%s.%N)
  sleep "$seconds"
  after=$(cpu_ticks "$2")
  ended=$(date +%s.%N)
  awk -v name="$1" -v used=$((after - before)) -v ticks="$ticks" -v b="$began" -v e="$ended" \
    'BEGIN { printf "%-8s %.2f cores\n", name, used / ticks / (e - b) }'
}

play() {
  local data=$1 room=$2 log=$1/game.log
  "$bin/thirtyone" --edition global --window 1728x972 --data-dir "$data" >"$log" 2>&1 &
  local game=$!
  sleep 8 # The splash and the title's first moments.
  if [ "$room" = title ]; then
    measure title $game
  else
    # Continue, at 430,514 of the 1920 x 1080 design.
    local window
    window=$(xdotool search --sync --pid $game | tail -1)
    xdotool mousemove --window "$window" 387 463 click 1
    sleep 6
    if grep -q "Level$room\$" "$log"; then measure "room $room" $game; else echo "room $room: not entered"; fi
  fi
  kill $game
  wait $game 2>/dev/null
}

top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
mkdir -p "$top/title"
play "$top/title" title
for room in "$@"; do
  mkdir -p "$top/$room"
  printf 'given level %s\nuntil page Menu\n' "$room" >"$top/$room.play"
  "$bin/playtest" --edition global --data-dir "$top/$room" "$top/$room.play" >/dev/null
  play "$top/$room" "$room"
done
