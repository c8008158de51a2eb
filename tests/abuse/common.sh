# Sourced by the scripts beside it, whose first argument is the folder of the built programs.

bin=$(realpath "$1")
plays=$(realpath "$(dirname "$0")/../play")
jobs=${JOBS:-1}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
cp "$plays/continue.steps" .
# A sanitizer's report must not pass for the 1 with which the programs report a mistake.
export LC_ALL=C.UTF-8 ASAN_OPTIONS=exitcode=99 UBSAN_OPTIONS=exitcode=99:print_stacktrace=1
export bin plays

# Runs a function, `jobs` at a time, with the words of each line of the input. Every run prints one
# line that starts with "ok" or "FAILED"; this passes on all but the first kind, and the sum.
run_each() {
  export -f "${1:?}"
  xargs -r -P "$jobs" -L 1 bash -c '"$@"' - "$1" | tee results | grep --line-buffered -v '^ok'
  local passed failed
  passed=$(grep -c '^ok' results)
  failed=$(grep -c '^FAILED' results)
  echo "$(basename "$0" .sh): $passed passed, $failed failed"
  ((passed > 0 && failed == 0))
}
