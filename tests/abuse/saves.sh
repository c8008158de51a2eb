#!/bin/bash
# Flips single bits of a real save, made by playing the first rooms, beside the backup that its start
# made. Whatever a flip does, the login must lead to the title and Continue into a room or a story.
# Usage: [JOBS=N] tests/abuse/saves.sh PATH/TO/bin [FLIPS]   (all of them without FLIPS)
set -u
source "$(dirname "$0")/common.sh"
ln -s "$plays/steps" steps

printf '%s\n' 'include steps/new_game_mouse.steps' 'include steps/room1_mouse.steps' \
  'include steps/door_mouse.steps Two 2' 'include steps/room2_mouse.steps' 'restart' \
  'until page Menu' >real.play
# The login page waits for the player only when the save is damaged.
cat >flipped.play <<END
allow error
wait 6
if shown @Retry then click @Retry
until page Menu
click @Continue
until not page Menu
if page Game then until control
END
"$bin/playtest" --data-dir "$PWD/real" real.play >real.log 2>&1 || { cat real.log; exit 1; }
export save=real/savedatas/savedata.sav
bytes=$(stat -c %s "$save")
text=$(od -An -tu1 -N2 "$save" | awk '{ print $1 < 128 ? $1 + 1 : $1 - 128 + $2 * 128 + 2 }')

# flip BIT: plays the save with that bit flipped, and says what became of it.
flip() {
  local data=$PWD/flip-$1 byte=$(($1 / 8)) old
  cp -r real "$data"
  old=$(od -An -tu1 -j "$byte" -N1 "$save" | tr -d ' ')
  printf "\\$(printf %03o $((old ^ (1 << ($1 % 8)))))" |
    dd of="$data/savedatas/savedata.sav" bs=1 seek="$byte" conv=notrunc status=none
  if timeout 300 "$bin/playtest" --data-dir "$data" flipped.play >"$data.log" 2>&1; then
    [[ -d $data/savedatas_damaged ]] && echo "ok set aside" || echo "ok read"
    rm -rf "$data" "$data.log"
  else
    printf 'FAILED: bit %s\n%s\n' "$1" "$(tail -5 "$data.log")"
  fi
}

echo "a save of $bytes bytes, $text of them prefix and text"
if (($# > 1)); then
  shuf -i 0-$((bytes * 8 - 1)) -n "$2" --random-source=<(yes)
else
  seq 0 $((bytes * 8 - 1))
fi | run_each flip
status=$?
grep '^ok' results | sort | uniq -c
exit $status
