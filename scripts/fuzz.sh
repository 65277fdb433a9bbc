#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each from its seed corpus
# (tests/fuzz/corpus_<target>) with its dictionary (tests/fuzz/<target>.dict) when it has them.
#   scripts/fuzz.sh [seconds per target, default 600] [target ...]
# New inputs go to build-fuzz/corpus/<target>; the seeds in the repository are left as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
scripts/setup.sh
command -v clang++ >/dev/null || { echo "clang++ is needed for the fuzz targets" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVORLIX_FUZZ=ON -DVORLIX_BUILD_BENCH=OFF
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(sed -n 's/^vorlix_add_fuzzer(\([a-z_0-9]*\).*/\1/p' tests/fuzz/CMakeLists.txt)
fi
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]}"
# A leak inside Qt's JSON parser is not ours to fix; nothing of the project is suppressed.
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Full stacks on every allocation: Qt is built without frame pointers, and the fast unwinder
# would stop at its first frame, before the one the suppression names.
export ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
status=0
for t in "${targets[@]}"; do
    work=build-fuzz/corpus/$t
    mkdir -p "$work"
    args=("$work")
    [ -d "tests/fuzz/corpus_$t" ] && args+=("tests/fuzz/corpus_$t")
    [ -f "tests/fuzz/$t.dict" ] && args+=("-dict=tests/fuzz/$t.dict")
    echo "== $t for $seconds s"
    if ! build-fuzz/bin/"$t" "${args[@]}" -max_total_time="$seconds" -print_final_stats=1 2>&1 | tail -n 40; then
        status=1
    fi
done
exit $status
