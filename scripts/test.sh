#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, then builds and runs every test twice: an
# optimised build, and a build under AddressSanitizer and UndefinedBehaviorSanitizer so that
# memory faults fail the run; then five seconds of each fuzzer of outside input.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

for preset in release asan; do
  echo "=== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

echo "=== fuzz (five seconds a target)"
scripts/fuzz.sh -max_total_time=5
