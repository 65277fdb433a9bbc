#!/usr/bin/env bash
# Renders every window of both programs, in every resolution set and main state, as PNG files:
#   scripts/gallery.sh [folder, default gallery]   ->  <folder>/daemon/*.png, <folder>/main/*.png
# Builds the two gallery programs in build/ first; draws offscreen, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-gallery}")
scripts/setup.sh
cmake -S . -B build -G Ninja -DVORLIX_BUILD_TESTS=ON >/dev/null
cmake --build build --parallel "${VORLIX_JOBS:-$(nproc)}" --target daemon_gallery views_gallery
mkdir -p "$out/daemon" "$out/main"
export QT_QPA_PLATFORM=offscreen
"$(find build -type f -name daemon_gallery -perm -u+x | head -n 1)" "$out/daemon"
"$(find build -type f -name views_gallery -perm -u+x | head -n 1)" "$out/main"
echo "$(find "$out" -name '*.png' | wc -l) pictures in $out"
