#!/bin/bash
# Everything under the sanitizers: every test, ten hours of random input, every content file damaged
# in turn, and every bit of a save flipped. It takes hours; docs/abuse.md tells how to run a piece.
set -euo pipefail
cd "$(dirname "$0")/.."
export JOBS=${JOBS:-$(nproc)}

scripts/install-packages.sh
cmake --preset sanitize
cmake --build --preset sanitize --parallel "$JOBS"

status=0
ctest --preset sanitize --parallel "$JOBS" || status=1
tests/abuse/monkey.sh build-sanitize/bin 600 || status=1
tests/abuse/content.sh build-sanitize/bin || status=1
tests/abuse/saves.sh build-sanitize/bin || status=1
exit $status
