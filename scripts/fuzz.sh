#!/usr/bin/env bash
# Builds the fuzz targets and runs them side by side, one process (one core) each, for the given
# seconds, each from a copy of its corpus in a work folder outside the tree. Prints per target the
# runs, the runs a second and any finding with its reproducer; exits non-zero on any finding.
#   scripts/fuzz.sh [seconds] [target...]     (60 seconds and every target when not given)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

seconds=${1:-60}
[ $# -gt 0 ] && shift
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [seconds] [target...]" >&2
  exit 2
fi

# Sanitizers with optimisation: a Debug build runs several times slower. A tree configured with
# another build type before is configured again, so that a change here reaches it.
build=build-fuzz
type=RelWithDebInfo
if ! grep -qx "CMAKE_BUILD_TYPE:STRING=$type" "$build/CMakeCache.txt" 2>/dev/null; then
  CXX=clang++ cmake -S . -B "$build" -G Ninja -DFUZZ=ON -DCMAKE_BUILD_TYPE="$type" >/dev/null
fi
cmake --build "$build"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in "$build"/fuzz/*Fuzz; do
    targets+=("$(basename "$binary")")
  done
fi
for target in "${targets[@]}"; do
  if [ ! -x "$build/fuzz/$target" ]; then
    echo "no fuzz target $target in $build/fuzz" >&2
    exit 2
  fi
done

# The corpora grow in the work folder, not in the tree. An interrupt stops every target, and
# what they did so far is still reported.
work=$(mktemp -d "${TMPDIR:-/tmp}/fuzz.XXXXXX")
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' INT TERM
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus"
  if [ -d "fuzz/corpus/$target" ]; then
    cp -R "fuzz/corpus/$target/." "$work/$target/corpus/"
  fi
  options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$work/$target/")
  if [ -f "fuzz/corpus/$target.dict" ]; then
    options+=(-dict="fuzz/corpus/$target.dict")
  fi
  "$build/fuzz/$target" "${options[@]}" "$work/$target/corpus" >"$work/$target/log" 2>&1 &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  # A trapped interrupt ends the wait early: wait again until the target itself has ended.
  while :; do
    status=0
    wait "${pids[$i]}" || status=$?
    kill -0 "${pids[$i]}" 2>/dev/null || break
  done
  echo "$status" >"$work/${targets[$i]}/status"
done
trap - INT TERM

final_stat() {
  sed -n "s/^stat::$1: *//p" "$2" | tail -n 1
}

# libFuzzer's exit status when it is stopped from outside.
interrupted=72
found=0
printf '%-22s %12s %10s  %s\n' target runs runs/s result
for target in "${targets[@]}"; do
  dir="$work/$target"
  runs=$(final_stat number_of_executed_units "$dir/log")
  rate=$(final_stat average_exec_per_sec "$dir/log")
  mapfile -t reproducers < <(find "$dir" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' \
    -o -name 'timeout-*' -o -name 'oom-*' -o -name 'slow-unit-*' \) | sort)
  status=$(cat "$dir/status")
  if [ ${#reproducers[@]} -eq 0 ] && { [ "$status" = 0 ] || [ "$status" = "$interrupted" ]; }; then
    result="no finding"
    if [ "$status" = "$interrupted" ]; then
      result="no finding (interrupted)"
      found=1
    fi
    printf '%-22s %12s %10s  %s\n' "$target" "${runs:-?}" "${rate:-?}" "$result"
    continue
  fi
  found=1
  printf '%-22s %12s %10s  %s\n' "$target" "${runs:-?}" "${rate:-?}" "FINDING (exit $status)"
  grep -m 3 -E '^(==[0-9]+==ERROR|SUMMARY)|runtime error' "$dir/log" | sed 's/^/    /' || true
  for reproducer in "${reproducers[@]}"; do
    echo "    reproduce: $build/fuzz/$target $reproducer"
  done
  [ ${#reproducers[@]} -gt 0 ] || tail -n 5 "$dir/log" | sed 's/^/    /'
  echo "    log: $dir/log"
done
echo "work folder (logs, grown corpora): $work"
exit "$found"
