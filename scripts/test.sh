#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
# Extra arguments go to ctest, e.g. scripts/test.sh -L core
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
build=${ARENA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
