#!/usr/bin/env bash
# Builds the program, its report library and the local development server (not the tests and
# benchmarks), starts the server on 127.0.0.1 and runs the program against it. Log in with a
# demo user shown in README.md.
#   ARENA_JOBS      build jobs (default: the machine's processors)
#   ARENA_DEV_PORT  the server's port (default 6818); the program is pointed at the same port
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
build=${ARENA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "${ARENA_JOBS:-$(nproc)}" \
  --target Tarveloc_ArenaDesk_V9 Docsmith Paperline Patchmover devserver

port=${ARENA_DEV_PORT:-6818}
settings=$PWD/tools/devserver/deployment.ini
if ! grep -qx "PlatformPort=$port" "$settings"; then
  # The program finds the platform through the settings file: a copy that names this port.
  copy=$(mktemp --suffix=.ini)
  sed "s/^PlatformPort=.*/PlatformPort=$port/" "$settings" >"$copy"
  settings=$copy
fi
"$build/bin/devserver" --port "$port" --settings "$settings" --fixtures tools/devserver/fixtures &
server=$!
trap 'kill $server 2>/dev/null || true; [ -z "${copy:-}" ] || rm -f "$copy"' EXIT
sleep 0.5

export ARENADESK_DEPLOYMENT="$settings"
(cd "$build/bin" && ./Tarveloc_ArenaDesk_V9 "$@")
