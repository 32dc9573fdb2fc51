#!/usr/bin/env bash
# Builds the fuzz build and runs every fuzz target (or the ones named) for a
# number of seconds each, a few at a time, then prints per target the inputs
# run, the processor time used and what was found.
#
#   tools/run_fuzzers.sh [-t SECONDS] [-j PARALLEL] [-o FOLDER] [TARGET...]
#
# TARGET is a name such as LevelPlay or LevelPlayFuzz. Each target starts from
# its committed corpus (tests/fuzz/corpus/NAME, never written) and its
# dictionary (tests/fuzz/NAME.dict) when there is one, and from the inputs an
# earlier run left in FOLDER/NAME/corpus, where it adds its own. The inputs of
# this run that failed (crash-*, leak-*, oom-*, slow-unit-*, timeout-*) go to
# FOLDER/NAME/artifacts. A failing input does not end the run: the fuzzer
# goes on, so that every target gets its time. Replay one with
#   build-fuzz/tests/NAMEFuzz FOLDER/NAME/artifacts/crash-...
set -euo pipefail

seconds=600
parallel=3
out=/dev/shm/orbalo-fuzz
while getopts "t:j:o:h" option; do
  case "$option" in
    t) seconds="$OPTARG" ;;
    j) parallel="$OPTARG" ;;
    o) out="$OPTARG" ;;
    *) sed -n '2,16p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ -d "$(dirname "$out")" ] || out=/tmp/orbalo-fuzz

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build="$source_dir/build-fuzz"
cd "$source_dir"
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DORBALO_FUZZ=ON -DORBALO_SANITIZE=ON \
    -DORBALO_TESTS=ON -DORBALO_BENCHMARKS=OFF
fi

if [ $# -eq 0 ]; then
  targets=()
  for source in tests/fuzz/*Fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
else
  targets=("${@/%Fuzz/}")
  targets=("${targets[@]/%/Fuzz}")
fi
cmake --build "$build" -j6 --target "${targets[@]}"

# One target: a libFuzzer run that outlives the inputs that fail.
run_target() {
  local target="$1" name="${1%Fuzz}"
  local work="$out/$name"
  rm -rf "$work/artifacts" "$work/tmp"
  mkdir -p "$work/corpus" "$work/artifacts" "$work/tmp"
  local dictionary=()
  [ -f "tests/fuzz/$name.dict" ] && dictionary=("-dict=$source_dir/tests/fuzz/$name.dict")
  (cd "$work" && TMPDIR="$work/tmp" /usr/bin/time -f "%U %S" -o "$work/cpu.txt" \
    "$build/tests/$target" -fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
    -timeout=60 -rss_limit_mb=2048 -max_total_time="$seconds" "${dictionary[@]}" \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "$source_dir/tests/fuzz/corpus/$name" \
    >"$work/log.txt" 2>&1) || true
}

running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  echo "running $target for ${seconds}s"
  run_target "$target" &
  running=$((running + 1))
done
wait

printf '\n%-18s %10s %8s %8s %7s  %s\n' target runs cpu-s corpus cov found
for target in "${targets[@]}"; do
  name="${target%Fuzz}"
  work="$out/$name"
  last="$(grep -E '^#[0-9]+: cov:' "$work/log.txt" | tail -n 1 || true)"
  runs="$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")"
  cov="$(sed -E 's/.* cov: ([0-9]+).*/\1/' <<<"$last")"
  cpu="$(awk '{printf "%.0f", $1 + $2}' "$work/cpu.txt" 2>/dev/null || echo "?")"
  corpus="$(find "$work/corpus" -type f | wc -l)"
  found="$(find "$work/artifacts" -type f -printf '%f\n' | sed -E 's/-.*//' | sort | uniq -c |
    awk '{printf "%s %s ", $1, $2}')"
  printf '%-18s %10s %8s %8s %7s  %s\n' "$name" "${runs:-0}" "$cpu" "$corpus" "${cov:-?}" \
    "${found:-none}"
done
echo "inputs and logs in $out"
