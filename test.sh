#!/usr/bin/env bash
# Sets up, builds and runs every test headless; then runs each fuzz target for a few seconds.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
cd "$top"
"$top/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"

# A few seconds of each fuzz target from its corpus; a finding fails the run.
if command -v clang++ >/dev/null 2>&1; then
  "$top/scripts/fuzz.sh" 5
fi
