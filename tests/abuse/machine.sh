#!/bin/bash
# The game against the machine it runs on: a limit on the size of files, a second copy started on
# the same data folder, and the display going away. It goes on, or ends having saved, and tells why.
# Usage: tests/abuse/machine.sh PATH/TO/bin
set -u
source "$(dirname "$0")/common.sh"
export SDL_AUDIODRIVER=dummy

# Every write of the save goes past the limit: the game plays on, tells the player, and the old save
# stays as it was, with no temporary file beside it.
file_size() {
  local data=$PWD/limited
  printf '%s\n' 'given level 2' 'until page Menu' >first.play
  cat >limited.play <<END
allow error 文件写入失败
until shown @SaveNotice/Card
expect text @SaveNotice/Reason 大的文件
include continue.steps
expect level 2
END
  "$bin/playtest" --data-dir "$data" first.play >limited.log 2>&1 && cp "$data/savedatas/savedata.sav" limited.sav &&
    (ulimit -f 0 && exec "$bin/playtest" --data-dir "$data" limited.play) 2>&1 | cat >limited.log &&
    grep -q '^error.*savedata.sav.*File too large' limited.log &&
    cmp "$data/savedatas/savedata.sav" limited.sav && ! find "$data" -name '*.tmp' | grep . &&
    echo ok || printf 'FAILED: file size\n%s\n' "$(cat limited.log)"
}

# The second copy says that the game is already open, in both languages, and writes nothing.
second_game() {
  local data=$PWD/shared first
  SDL_VIDEODRIVER=dummy "$bin/thirtyone" --window 320x180 --data-dir "$data" >first.log 2>&1 &
  first=$!
  for ((tries = 0; tries < 1200; ++tries)); do
    [[ -e $data/savedatas/savedata.sav ]] || ! kill -0 $first 2>/dev/null && break
    sleep 0.1
  done
  find "$data" -printf '%p %s %T@\n' | sort >before
  SDL_VIDEODRIVER=dummy timeout 60 "$bin/thirtyone" --window 320x180 --data-dir "$data" >second.log 2>&1
  local code=$?
  find "$data" -printf '%p %s %T@\n' | sort >after
  kill -TERM $first
  wait $first && ((code == 1)) && grep -q 'already open' second.log && grep -q '已经.*打开' second.log &&
    cmp -s before after && echo ok ||
    printf 'FAILED: second game (%s)\n%s\n%s\n' "$code" "$(cat second.log)" "$(diff before after)"
}

# The X server ends while a change waits for the next save: the game saves it before it exits.
display_gone() {
  local data=$PWD/gone server game
  Xvfb -displayfd 3 -screen 0 960x540x24 3>display >/dev/null 2>&1 &
  server=$!
  for ((tries = 0; tries < 100; ++tries)); do [[ -s display ]] && break || sleep 0.1; done
  export DISPLAY=:$(cat display)
  SDL_VIDEODRIVER=x11 "$bin/thirtyone" --edition global --window 960x540 --data-dir "$data" >gone.log 2>&1 &
  game=$!
  # New game, and its confirmation, at half the design's pixels; the story is entered at once.
  for ((tries = 0; tries < 60; ++tries)); do
    grep -q 'LevelStory1$' gone.log && break
    sleep 1
    xdotool mousemove 210 214 sleep 0.2 click 1 sleep 1.5 mousemove 370 407 sleep 0.2 click 1
  done
  kill $server
  wait $game
  local code=$?
  wait $server
  ((code == 1)) && grep -q '^error.*显示器' gone.log &&
    grep -aq '"CurrentLevel":"Story1"' "$data/savedatas/savedata.sav" && echo ok ||
    printf 'FAILED: display gone (%s)\n%s\n' "$code" "$(tail -5 gone.log)"
}

suffer() { "$1"; }
export -f file_size second_game display_gone
printf '%s\n' file_size second_game display_gone | run_each suffer
