#!/bin/bash
# Removes, garbles and cuts short the files of the built content, one at a time. check-content must
# name the file, and the game may refuse or complain but not crash or hang.
# Usage: [JOBS=N] tests/abuse/content.sh PATH/TO/bin [FILES_OF_EACH_KIND [PATTERN]]
set -u
source "$(dirname "$0")/common.sh"
export content=$bin/../content

# The room that a file belongs to, going by its name.
stage_of() {
  [[ $1 =~ ^(Rooms/|Stages/Level|Popups/[A-Za-z]+|Banks/[A-Za-z_]+)([0-9]+) ]] &&
    echo "${BASH_REMATCH[2]}" || echo 2
}
export -f stage_of

# damage HOW FILE
damage() {
  local copy output code problem=
  copy=$(mktemp -d -p .)
  cp -rs "$content/." "$copy/content"
  rm "$copy/content/$2"
  case $1 in
    garbled) head -c 600 "$content/$2" | tr '\0-\377' '\200-\377\0-\177' >"$copy/content/$2" ;;
    halved) head -c $(($(stat -Lc %s "$content/$2") / 2)) "$content/$2" >"$copy/content/$2" ;;
  esac

  output=$(timeout 300 "$bin/check-content" --content "$copy/content" 2>&1)
  code=$?
  [[ $code == 1 && $output == *"$2: "* ]] || problem="check-content did not name it ($code)"

  printf '%s\n' "given level $(stage_of "$2")" 'allow error' 'wait 6' 'include ../continue.steps' \
    'shot room.png' 'monkey 1 15' >"$copy/visit.play"
  local played
  played=$(cd "$copy" && TMPDIR=. timeout 300 "$bin/playtest" --content content visit.play 2>&1)
  code=$?
  ((code > 1)) && problem="the game ended with $code" output=$played

  [[ -z $problem ]] && echo ok || printf 'FAILED: %s %s: %s\n%s\n' "$2" "$1" "$problem" "$(tail -n 40 <<<"$output")"
  rm -rf "$copy"
}

# The same sample every time, spread evenly over each kind of file.
(cd "$content" && find -L . -type f ! -name '.*' -printf '%P\n') | grep -E "${3:-.}" | sort |
  awk -v most="${2:-1000000}" '
    { kind = $0; sub(/^.*\/|^/, "", kind); sub(/^[^.]*/, "", kind); files[kind, count[kind]++] = $0 }
    END {
      for (kind in count) {
        taken = count[kind] < most ? count[kind] : most
        for (i = 0; i < taken; ++i) {
          file = files[kind, int((i + 0.5) * count[kind] / taken)]
          print "removed", file; print "garbled", file; print "halved", file
        }
      }
    }' | run_each damage
