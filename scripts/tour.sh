#!/usr/bin/env bash
# A new user's tour of the pages for a person to look at: each demo user logs in on a virtual
# screen, every function button is pressed, and the window is saved after each as a picture,
# with a text file that lists what is cut off or out of the window and the page's tab order.
#
#   scripts/tour.sh [FOLDER]     pictures and notes go to FOLDER (default build/tour)
#
# ARENA_SCREEN sets the screen (default 1366x768); extra gtest arguments go in ARENA_TOUR_ARGS,
# e.g. ARENA_TOUR_ARGS=--gtest_filter='*/2' for the coach only.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh xvfb xauth
build=${ARENA_BUILD_DIR:-build}
folder=$(realpath -m "${1:-$build/tour}")
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "${ARENA_JOBS:-$(nproc)}" --target page_tour devserver
mkdir -p "$folder"
# shellcheck disable=SC2086
xvfb-run -a -s "-screen 0 ${ARENA_SCREEN:-1366x768}x24" \
  env QT_QPA_PLATFORM=xcb LANG=C.UTF-8 ARENA_SCREENSHOTS="$folder" \
  "$build/bin/page_tour" ${ARENA_TOUR_ARGS:-}
echo "tour: pictures and notes in $folder"
