#!/bin/bash
# Runs clang-tidy (the package of that name) over all C++ sources, or over the files and folders
# named. It takes several seconds a file; JOBS says how many at once.
set -euo pipefail
cd "$(dirname "$0")/.."

(($#)) || set -- src tools tests bench
# The quick preset's compile commands, because clang cannot read g++'s precompiled headers. They are
# g++'s, and name warnings that clang does not have.
[[ -f build-dev/compile_commands.json ]] || cmake --preset dev >/dev/null
find "$@" -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" \
    clang-tidy -p build-dev --quiet --extra-arg=-Wno-unknown-warning-option 2> >(grep -v 'warnings* generated' >&2)
