#!/bin/bash
# Runs clang-tidy (the package of that name) over all C++ sources, or over the files and folders
# named. It takes several seconds a file; JOBS says how many at once.
#
# With --change, only over the sources that a change touches since a base: the commit in TIDY_BASE
# when that is set, else the last commit that continuous integration passed on, as this machine
# recorded it. A changed header counts through every source that includes it, directly or through
# other headers. Without a base that this history holds, or when .clang-tidy changed, every source
# is checked.
#
# With --record, notes HEAD as the commit that continuous integration passed on; .ci/run does that
# as its last step. The note lives outside the work tree, so the next run's fresh clone finds it.
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(src tools tests bench)
record=${XDG_STATE_HOME:-${HOME:-/tmp}/.local/state}/thirtyone/tidy-passed

if [[ ${1:-} == --record ]]; then
  mkdir -p "$(dirname "$record")"
  git rev-parse HEAD >"$record.new"
  mv "$record.new" "$record"
  echo "tidy: recorded $(cat "$record") as passed"
  exit 0
fi

# Prints the files under the folders that include one of the files named, directly or through
# others. An include names a file beside the includer or under src, tools or tests.
includers() {
  local -A by=() seen=()
  local file text name root
  while IFS=: read -r file _ text; do
    name=${text#*\"}
    name=${name%%\"*}
    for root in "${file%/*}" src tools tests; do
      if [[ -f $root/$name ]]; then
        by[$root/$name]+=" $file"
        break
      fi
    done
  done < <(grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*"' "${folders[@]}")
  local todo=("$@")
  while ((${#todo[@]})); do
    file=${todo[-1]}
    unset 'todo[-1]'
    for name in ${by[$file]:-}; do
      [[ -n ${seen[$name]:-} ]] && continue
      seen[$name]=1
      echo "$name"
      todo+=("$name")
    done
  done
}

if [[ ${1:-} == --change ]]; then
  base=${TIDY_BASE:-}
  from="TIDY_BASE"
  if [[ -z $base && -f $record ]]; then
    base=$(cat "$record")
    from="the last pass recorded in $record"
  fi
  set --
  if [[ -z $base ]]; then
    echo "tidy: no pass is recorded here, so every source is checked"
  elif ! git rev-parse --quiet --verify "$base^{commit}" >/dev/null ||
    ! git merge-base --is-ancestor "$base" HEAD; then
    [[ $from == TIDY_BASE ]] && { echo "tidy: TIDY_BASE=$base is no commit of this history" >&2; exit 1; }
    echo "tidy: $base, $from, is not in this history, so every source is checked"
  elif ! git diff --quiet "$base" -- .clang-tidy; then
    echo "tidy: .clang-tidy changed since $base, so every source is checked"
  else
    changed=() headers=()
    while IFS= read -r path; do
      case $path in
        *.cpp) changed+=("$path") ;;
        *.h) headers+=("$path") ;;
      esac
    done < <(
      git diff --name-only --diff-filter=d "$base" -- "${folders[@]}"
      git ls-files --others --exclude-standard -- "${folders[@]}" # uncommitted new files too
    )
    if ((${#headers[@]})); then
      while IFS= read -r path; do
        [[ $path == *.cpp ]] && changed+=("$path")
      done < <(includers "${headers[@]}")
    fi
    if ((${#changed[@]} == 0)); then
      echo "tidy: no C++ source changed since $base ($from)"
      exit 0
    fi
    mapfile -t changed < <(printf '%s\n' "${changed[@]}" | sort -u)
    echo "tidy: ${#changed[@]} sources changed since $base ($from), or include a changed header"
    set -- "${changed[@]}"
  fi
fi
(($#)) || set -- "${folders[@]}"
# The quick preset's compile commands, because clang cannot read g++'s precompiled headers. They are
# g++'s, and name warnings that clang does not have.
[[ -f build-dev/compile_commands.json ]] || cmake --preset dev >/dev/null
find "$@" -name '*.cpp' -print0 | sort -zu |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" \
    clang-tidy -p build-dev --quiet --extra-arg=-Wno-unknown-warning-option 2> >(grep -v 'warnings* generated' >&2)
