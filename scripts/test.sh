#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Explicit: a build folder last configured by run.sh has the tests switched off.
scripts/build.sh -DVORLIX_BUILD_TESTS=ON -DVORLIX_BUILD_BENCH=ON "$@"
cd build
ctest --output-on-failure --no-tests=error --parallel "$(nproc)"
