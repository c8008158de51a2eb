#!/bin/bash
# Builds everything and runs every test. Arguments go to ctest, as in `scripts/test.sh -L play`.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh all
ctest --preset release --parallel "${JOBS:-$(nproc)}" "$@"
