#!/bin/bash
# Builds the game, playtest and check-content, optimised, into build/bin.
# With arguments, builds those targets instead. JOBS sets how many compile at once.
set -euo pipefail
cd "$(dirname "$0")/.."

(($#)) || set -- thirtyone playtest check-content
scripts/install-packages.sh
[[ -f build/build.ninja ]] || cmake --preset release
cmake --build --preset release --parallel "${JOBS:-$(nproc)}" --target "$@"
