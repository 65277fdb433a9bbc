#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DVORLIX_BUILD_TESTS=OFF -DVORLIX_BUILD_BENCH=OFF
exec build/bin/Vorlix_Standard "$@"
