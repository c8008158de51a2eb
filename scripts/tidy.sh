#!/bin/bash
# Runs clang-tidy (the package of that name) over all C++ sources, or over the files and folders
# named. It takes several seconds a file; JOBS says how many at once.
set -euo pipefail
cd "$(dirname "$0")/.."

(($#)) || set -- src tools tests bench
[[ -f build/compile_commands.json ]] || cmake --preset release
# The compile commands are g++'s, and name warnings that clang does not have.
find "$@" -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" \
    clang-tidy -p build --quiet --extra-arg=-Wno-unknown-warning-option 2> >(grep -v 'warnings* generated' >&2)
