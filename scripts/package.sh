#!/bin/bash
# Builds the game and makes build/thirtyone_VERSION_ARCH.deb of it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh thirtyone
cpack --config build/CPackConfig.cmake -B build
