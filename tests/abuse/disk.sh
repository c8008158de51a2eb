#!/bin/bash
# The game on a full disk and in a read-only data folder: it logs an error, tells the player, leaves
# the old save as it was, and can be played. The disk is a real one, mounted where only this script sees it.
# Usage: tests/abuse/disk.sh PATH/TO/bin
set -u
if [[ ${2:-} != unshared ]]; then
  unshare -rm true || { echo "skipped: no mount namespaces here"; exit 77; }
  exec unshare -rm "$0" "$1" unshared
fi
source "$(dirname "$0")/common.sh"

printf '%s\n' 'given level 2' 'until page Menu' >first.play
printf '%s\n' 'include continue.steps' 'expect level 2' 'expect not pill 1' >after.play
cat >troubled.play <<END
allow error 文件写入失败
allow error 存档备份失败
allow error /data/
until shown @SaveNotice/Card
include continue.steps
use @Pill
until pill 1
wait 12
click @SketchButton
drag 600,400 900,300
click @Notebook/Close
until control
click @PauseButton
click @BackToTitle
include continue.steps
expect level 2
expect pill 1
END

# suffer WHAT ERROR: what is done to the disk, and the system's words for it.
suffer() {
  local data=$PWD/$1/data
  play() { "$bin/playtest" --data-dir "$data" "$1" >"$data.log" 2>&1; }
  mkdir -p "$data" && mount -t tmpfs -o size=256k tmpfs "$data" && play first.play &&
    cp "$data/savedatas/savedata.sav" "$data.sav" &&
    case $1 in
      full) ! cat /dev/zero >"$data/filler" 2>/dev/null ;;
      read-only) mount -o remount,bind,ro "$data" ;;
    esac &&
    play troubled.play &&
    grep -q "^error.*savedata.sav.*${*:2}" "$data.log" &&
    cmp "$data/savedatas/savedata.sav" "$data.sav" &&
    ! find "$data" -name '*.tmp' | grep . &&
    mount -o remount,bind,rw "$data" && rm -f "$data/filler" && play after.play &&
    echo ok || printf 'FAILED: %s\n%s\n' "$1" "$(cat "$data.log")"
  umount "$data"
}

printf '%s\n' 'full No space left' 'read-only Read-only file system' | run_each suffer
