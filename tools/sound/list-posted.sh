#!/usr/bin/env bash
# Writes "FILE LINE EVENT" to the file $1 for each text in a call that plays or stops a sound.
set -euo pipefail

grep -rlE '(Play|Stop)(Sound|Voice)\(' src | sort | xargs awk '
  { rest = $0; sub(/\/\/.*/, "", rest) }
  match(rest, /(Play|Stop)(Sound|Voice)\(/) { inside = 1; rest = substr(rest, RSTART) }
  inside {
    if (sub(/[;{].*/, "", rest)) inside = 0
    while (match(rest, /"[A-Za-z0-9_]+"/)) {
      print FILENAME, FNR, substr(rest, RSTART + 1, RLENGTH - 2)
      rest = substr(rest, RSTART + RLENGTH)
    }
  }' >"$1"
