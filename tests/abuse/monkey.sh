#!/bin/bash
# Random input, a minute at a time, each taking over from a play script at a random step. It must
# cause no crash and no error line, and the player must be able to back out of where it ends.
# Usage: [JOBS=N] tests/abuse/monkey.sh PATH/TO/bin MINUTES [FIRST_SEED]
set -u
source "$(dirname "$0")/common.sh"
minutes=$2
first=${3:-1}

# Left out: test scenes and an unreadable save, which have no way out; the developer's panels, whose
# buttons cause errors on purpose; and the whole games, which only take longer to the same places.
mapfile -t scripts < <(cd "$plays" && grep -rLE --include='*.play' --exclude='full_*' \
  --exclude=unreadable_save.play '^given (scene|test-content|dev)' . | sort)

burst() {
  local command=("$bin/playtest" --monkey 60 --seed "$1" "$plays/$2") output
  output=$(timeout 600 "${command[@]}" 2>&1) && echo ok ||
    printf 'FAILED (%s): %s\n%s\n' $? "${command[*]}" "$output"
}

# The stride is a prime, so that few minutes are spread widely and many reach every script.
for ((seed = first; seed < first + minutes; ++seed)); do
  echo "$seed ${scripts[seed * 1009 % ${#scripts[@]}]#./}"
done | run_each burst
