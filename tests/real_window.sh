#!/bin/bash
# Plays the real game from an empty data folder into room 2, with mouse events sent through X.
# Usage: xvfb-run -a -s "-screen 0 960x540x24" tests/real_window.sh PATH/TO/thirtyone
set -u

data=$(mktemp -d)
log=$data/game.log
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --edition global --window 960x540 --data-dir "$data" >"$log" 2>&1 &
game=$!
trap 'kill $game 2>/dev/null; wait; rm -rf "$data"' EXIT

fail() {
  echo "FAILED: $1"
  tail -n 30 "$log"
  exit 1
}

# Points are pixels of the 1920 x 1080 design, which the window shows at half size.
point() { xdotool mousemove $(($1 / 2)) $(($2 / 2)) sleep 0.15; }
click() { point "$1" "$2" && xdotool click 1 sleep "$3"; }
entered() { grep -q "Level$1\$" "$log"; }
saved() { grep -qs "Game_$1" "$data"/savedatas/*.sav; }

# step MOVES CHECK...: time is real here and the machine may be busy, so the moves are made again
# until the check holds. The game saves every five seconds.
step() {
  local moves=$1 deadline=$((SECONDS + 120))
  shift
  while ((SECONDS < deadline)); do
    kill -0 $game 2>/dev/null || fail "the game ended before $moves"
    $moves
    for _ in {1..24}; do
      "$@" && echo "$moves: done after $SECONDS s" && return
      sleep 0.25
    done
  done
  fail "$moves did not lead to: $*"
}

new_game() { click 420 428 1.5 && click 740 815 0; }
skip_story() { click 900 500 0.5 && click 1686 965 0; }
light_stove() { sleep 3 && click 1190 760 2.5 && click 1190 583 0; }
take_key() { click 1190 250 2 && click 1340 405 1 && click 1052 752 0; }
unlock_door() {
  click 1400 900 1 && click 1810 905 1 && point 1657 907 && xdotool mousedown 1
  point 1670 800 && point 1720 560 && xdotool mouseup 1
}
go_through() { click 1720 600 2.5 && click 1720 340 0; }

# The window shows a picture, not one flat colour, however little of it was painted last.
pictured() {
  local spread
  spread=$(import -window root png:- | convert - -resize 25% -format '%[fx:standard_deviation]' info:)
  awk -v spread="$spread" 'BEGIN { exit !(spread > 0.03) }' || fail "the window shows one flat colour at $1"
}

sleep 5 # The splash.
sleep 2 && pictured "the title"
step new_game entered Story1
step skip_story entered 1
step light_stove saved Fire_Level1
step take_key saved Head_Level1_Game
step unlock_door saved Door_Level2_Game
step go_through entered 2
sleep 2 && pictured "room 2"
! grep -E '^(error|fatal)' "$log" || fail "the game logged an error"
