#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds, and starts the program.
# Arguments are passed on to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -x build/release/src/app/bridge-vexor ]; then
  exec build/release/src/app/bridge-vexor "$@"
fi
exec build/release/src/cli/vexor "${@:-help}"
