#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
# Extra arguments go to ctest, e.g. scripts/test.sh -L core
# ARENA_SANITIZE=1 builds and runs the tests with AddressSanitizer + UBSan in build-asan/.
# ARENA_BUILD_TARGETS names the targets to build instead of all of them.
# ARENA_BUILD_TYPE overrides the build type (RelWithDebInfo), e.g. Release to keep the build small.
# ARENA_JOBS      build and test jobs (default: the machine's processors), as for scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

# Every tracked C++ file keeps the house format.
unformatted=$(git ls-files '*.cpp' '*.h' '*.c' 2>/dev/null | xargs -r clang-format --dry-run -Werror 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: error' | cut -d: -f1 | sort -u || true)
if [ -n "$unformatted" ]; then
  echo "test: these files are not formatted; fix with:"
  echo "  git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format -i"
  echo "$unformatted"
  exit 1
fi

if [ "${ARENA_SANITIZE:-0}" = 1 ]; then
  build=${ARENA_BUILD_DIR:-build-asan}
  extra=(-DARENA_SANITIZE=ON -DARENA_BUILD_BENCH=OFF)
  # Qt and fontconfig keep caches for the life of the process; leaks are not what we look for.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:suppressions=$PWD/tests/support/ubsan.supp}
else
  build=${ARENA_BUILD_DIR:-build}
  extra=()
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ARENA_BUILD_TYPE:-RelWithDebInfo}" "${extra[@]}"
read -r -a targets <<<"${ARENA_BUILD_TARGETS:-all}"
jobs=${ARENA_JOBS:-$(nproc)}
cmake --build "$build" --parallel "$jobs" --target "${targets[@]}"
cd "$build"
ctest --output-on-failure --parallel "$jobs" "$@"
