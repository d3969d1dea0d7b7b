#!/usr/bin/env bash
# Sets up, builds and runs every test headless; then runs each fuzz target for a few seconds.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
cd "$top"
"$top/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"

if command -v clang++ >/dev/null 2>&1; then
  [ -f build-fuzz/CMakeCache.txt ] ||
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DFUZZ=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build build-fuzz
  for target in build-fuzz/fuzz/*Fuzz; do
    [ -x "$target" ] || continue
    echo "fuzzing $(basename "$target")"
    "$target" -max_total_time=5 -print_final_stats=0 2>&1 | tail -n 1
  done
fi
