#!/bin/bash
# Builds the game, playtest and check-content, optimised, into build/bin.
# With arguments, builds those targets instead. JOBS sets how many compile at once, and WERROR=ON
# makes a warning stop the build, as in continuous integration (WERROR=OFF undoes that).
set -euo pipefail
cd "$(dirname "$0")/.."

(($#)) || set -- thirtyone playtest check-content
scripts/install-packages.sh
if [[ ! -f build/build.ninja || -n ${WERROR:-} ]]; then
  cmake --preset release ${WERROR:+-DWARNINGS_AS_ERRORS=$WERROR}
fi
cmake --build --preset release --parallel "${JOBS:-$(nproc)}" --target "$@"
