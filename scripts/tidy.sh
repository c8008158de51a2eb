#!/bin/bash
# Runs clang-tidy (the package of that name) over all C++ sources, or over the files and folders
# named. It takes several seconds a file; JOBS says how many at once.
#
# With --change, only over the sources that a change touches: what differs from the commit in
# TIDY_BASE when that is set (continuous integration may name the commit it last passed on), else
# from the last commit before a pause of more than 90 minutes, which ends the landing before this one,
# so a whole landing and anything uncommitted. A header counts through
# the source file of its name beside it. A first commit has every source checked; a shallow clone
# without the parent has none, and says so.
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(src tools tests bench)
if [[ ${1:-} == --change ]]; then
  base=${TIDY_BASE:-}
  if [[ -z $base ]]; then
    base=$(git log --format='%H %ct' | awk '!found && NR > 1 && later - $2 > 5400 { print $1; found = 1 } { later = $2 }')
    [[ -n $base ]] || base=$(git rev-list --max-parents=0 HEAD | tail -1)^ # one landing all along
  fi
  if git rev-parse --quiet --verify "$base^{commit}" >/dev/null; then
    files=()
    while IFS= read -r path; do
      case $path in
        *.cpp) files+=("$path") ;;
        *.h) [[ -f ${path%.h}.cpp ]] && files+=("${path%.h}.cpp") ;;
      esac
    done < <(git diff --name-only --diff-filter=d "$base" -- "${folders[@]}" | sort -u)
    if ((${#files[@]} == 0)); then
      echo "tidy: no C++ source changed since $base"
      exit 0
    fi
    echo "tidy: ${#files[@]} sources changed since $base"
    set -- "${files[@]}"
  elif [[ -n ${TIDY_BASE:-} ]]; then
    echo "tidy: TIDY_BASE=$TIDY_BASE is no commit here" >&2
    exit 1
  elif [[ $(git rev-parse --is-shallow-repository) == true ]]; then
    echo "tidy: this shallow clone lacks the landing's parent commit, so nothing is checked"
    exit 0
  else
    echo "tidy: the first commit, so every source is checked"
    set --
  fi
fi
(($#)) || set -- "${folders[@]}"
# The quick preset's compile commands, because clang cannot read g++'s precompiled headers. They are
# g++'s, and name warnings that clang does not have.
[[ -f build-dev/compile_commands.json ]] || cmake --preset dev >/dev/null
find "$@" -name '*.cpp' -print0 | sort -zu |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" \
    clang-tidy -p build-dev --quiet --extra-arg=-Wno-unknown-warning-option 2> >(grep -v 'warnings* generated' >&2)
