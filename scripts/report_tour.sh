#!/usr/bin/env bash
# The report walk: each demo login of the README opens every page, queries it, chooses the first
# row of every list and tree and triggers every report item (report menus, right-click menus that
# print, report buttons); an item that asks for a choice runs again with the units or sports of
# the page's filters, and the items of a record run again with the last row of every list
# ("…（末行）"). Each item's outcome is judged (data, refused, failure, choice, nothing) and
# listed with the request that failed.
#
#   scripts/report_tour.sh [FOLDER]     lists go to FOLDER (default build/report-walk)
#
# In FOLDER: report-walk.tsv (every item of every login), LOGIN.tsv, LOGIN.requests.txt (every
# request of every item, with its SQL) and LOGIN.log. ARENA_WALK_LOGINS names the logins to walk
# (default all nine), ARENA_WALK_JOBS how many walk at once (default 3), ARENA_WALK_ALLOWED the
# verdicts that pass (default all; "data,choice" fails on every refused, failed or empty item),
# ARENA_WALK_FIXTURES another fixture folder for the development server (a change of the data
# tried before it is made).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
build=${ARENA_BUILD_DIR:-build}
folder=$(realpath -m "${1:-$build/report-walk}")
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "${ARENA_JOBS:-$(nproc)}" --target report_walk
walk=$build/bin/report_walk
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
logins=${ARENA_WALK_LOGINS:-$("$walk" --gtest_list_tests | sed -n 's|^  EveryReportItemOfTheDemoUser/\([0-9]*\).*|\1|p')}
mkdir -p "$folder"
rm -f "$folder"/*.tsv "$folder"/*.requests.txt "$folder"/*.log

start=$(date +%s)
status=0
# shellcheck disable=SC2086
printf '%s\n' $logins | xargs -P "${ARENA_WALK_JOBS:-3}" -I{} sh -c \
  'ARENA_REPORT_WALK="$1" "$2" \
     --gtest_filter="*/$3" >"$1/$3.log" 2>&1 || { echo "report walk: $3 failed, see $1/$3.log"; exit 1; }' \
  walk "$folder" "$walk" {} || status=1

first=1
for login in $logins; do
  [ -f "$folder/$login.tsv" ] || continue
  if [ $first = 1 ]; then head -n 1 "$folder/$login.tsv"; first=0; fi
  tail -n +2 "$folder/$login.tsv"
done >"$folder/report-walk.tsv"

awk -F'\t' 'NR > 1 { n[$1 "\t" $6]++; t[$6]++; logins[$1]; all++ }
  END {
    for (l in logins) {
      line = l ":"
      for (v in t) if (n[l "\t" v]) line = line " " v " " n[l "\t" v]
      print line
    }
    line = "all " all ":"
    for (v in t) line = line " " v " " t[v]
    print line
  }' "$folder/report-walk.tsv" | sort
echo "report walk: $(($(date +%s) - start)) s; lists in $folder"
exit $status
