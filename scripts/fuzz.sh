#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, libFuzzer, ASan and UBSan in build-fuzz/ and
# runs them from their seed corpora in tests/data/fuzz/<target>/.
#
#   scripts/fuzz.sh [TARGET] [SECONDS]
#     TARGET   a target (json answer xlsx xls ini rvf colspec link), several joined by ",",
#              or "all" (the default)
#     SECONDS  how long each target runs (default 60)
#
# Targets run side by side, at most ARENA_FUZZ_JOBS at a time (default 6). New inputs go to
# build-fuzz/corpus/<target>/ and findings (the input that crashed, leaked or timed out) to
# build-fuzz/findings/<target>/; copy a finding into tests/data/fuzz/<target>/ once it is fixed,
# so that the test run replays it for good. Each target's log is build-fuzz/fuzz-<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(json answer xlsx xls ini rvf colspec link)
target=${1:-all}
seconds=${2:-60}
jobs=${ARENA_FUZZ_JOBS:-6}
build=${ARENA_FUZZ_BUILD_DIR:-build-fuzz}

if [ "$target" = all ]; then
  targets=("${all_targets[@]}")
else
  IFS=, read -r -a targets <<<"$target"
fi
for t in "${targets[@]}"; do
  if [[ ! " ${all_targets[*]} " =~ " $t " ]]; then
    echo "fuzz: unknown target '$t' (targets: ${all_targets[*]})" >&2
    exit 2
  fi
done

# clang and its libFuzzer runtime are needed by this script only.
scripts/setup.sh clang libclang-rt-14-dev

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DARENA_FUZZ=ON -DARENA_BUILD_BENCH=OFF -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  >/dev/null
cmake --build "$build" --parallel "$jobs" --target "${targets[@]/#/fuzz_}"

# Qt keeps font and glyph caches for the life of the process, so the report target does not
# look for leaks; the others do.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1:suppressions=$PWD/tests/support/ubsan.supp}
export QT_QPA_PLATFORM=offscreen

run() {
  local t=$1
  local leaks=1
  if [ "$t" = rvf ]; then leaks=0; fi
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  # The files a target reads and writes, in memory where the machine has it.
  local base=/dev/shm status=0 work
  [ -d "$base" ] || base=${TMPDIR:-/tmp}
  work=$(mktemp -d "$base/arena-fuzz-$t.XXXXXX")
  ARENA_FUZZ_WORK="$work" ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=$leaks" \
    "$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -detect_leaks=$leaks -print_final_stats=1 -artifact_prefix="$build/findings/$t/" \
    "$build/corpus/$t" "tests/data/fuzz/$t" >"$build/fuzz-$t.log" 2>&1 || status=$?
  rm -rf "$work"
  return $status
}

# One line per target: executions, coverage (edges and features), corpus size, outcome.
summary() {
  local t=$1 status=$2
  local log="$build/fuzz-$t.log"
  local runs cov ft corpus
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo "?")
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo "?")
  corpus=$(find "$build/corpus/$t" -type f | wc -l)
  local outcome=clean
  if [ "$status" -ne 0 ]; then outcome="FINDING (see $log and $build/findings/$t/)"; fi
  printf '%-8s %12s runs  cov %6s  ft %7s  corpus %6s  %s\n' "$t" "$runs" "$cov" "$ft" "$corpus" \
    "$outcome"
}

pids=()
names=()
failed=0
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run "$t" &
  pids+=($!)
  names+=("$t")
done
echo "fuzz: ${#names[@]} target(s), ${seconds} s each"
for i in "${!pids[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  summary "${names[$i]}" "$status"
  if [ "$status" -ne 0 ]; then failed=1; fi
done
exit $failed
