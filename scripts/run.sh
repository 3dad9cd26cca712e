#!/usr/bin/env bash
# Builds the program, starts the local development server on 127.0.0.1 and runs the
# program against it. Log in with the demo user shown in README.md.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
build=${ARENA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"

port=${ARENA_DEV_PORT:-6818}
settings=tools/devserver/deployment.ini
"$build/bin/devserver" --port "$port" --settings "$settings" --fixtures tools/devserver/fixtures &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
sleep 0.5

export ARENADESK_DEPLOYMENT="$PWD/$settings"
if [ -x "$build/bin/Tarveloc_ArenaDesk_V9" ]; then
  (cd "$build/bin" && ./Tarveloc_ArenaDesk_V9 "$@")
else
  echo "run: the development server answers on 127.0.0.1:$port (Ctrl+C ends it)"
  wait $server
fi
