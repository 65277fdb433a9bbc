#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# the whole test suite there. Any sanitizer report ends its test with a failure.
#   scripts/sanitize.sh [ctest arguments ...]     e.g. scripts/sanitize.sh -R tst_settings
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIX_SANITIZE="address;undefined" \
    -DVORLIX_BUILD_TESTS=ON -DVORLIX_BUILD_BENCH=OFF
# Leaks that third-party libraries keep until exit are listed in this file by stacks that only
# the library's own code runs in; nothing of the project's own is suppressed there.
supp=$PWD/tests/sanitize/lsan.supp
# The tests draw nothing with OpenGL; Mesa's driver, unloaded before the leak check, would leave
# a leak whose stack no longer names its library.
export QT_XCB_GL_INTEGRATION=none
# Full stacks on every allocation, so that a leak inside a library names that library.
export ASAN_OPTIONS="halt_on_error=1:fast_unwind_on_malloc=0:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=0:strict_init_order=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# The build runs instrumented programs too (the picture renderer).
cmake --build build-asan --parallel "${VORLIX_JOBS:-$(nproc)}"
cd build-asan
ctest --output-on-failure --no-tests=error --parallel "${VORLIX_JOBS:-$(nproc)}" "$@"
