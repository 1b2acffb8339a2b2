#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang) and runs each in turn with the libFuzzer
# options given, by default five seconds each:
#   scripts/fuzz.sh                          the short run CI makes
#   scripts/fuzz.sh -runs=1000000            a million executions of each target
#   FUZZ_TARGETS="pbn lin" scripts/fuzz.sh -max_total_time=3600   some targets for an hour each
# Each target starts from fuzz/seeds/<name>, the drawing files the build makes and, when present,
# the real hand records in ../shared/corpus; what it learns is kept in build/fuzz/corpus/<name>.
# A finding stops the run with the crashing input saved as build/fuzz/crash-<name>-*.
set -euo pipefail
cd "$(dirname "$0")/.."
options=("$@")
[ ${#options[@]} -eq 0 ] && options=(-max_total_time=5)
targets=(${FUZZ_TARGETS:-pbn lin acbl import ppl score_file stats match generated_deals option_set
         drawing vexor_args tournament settings})

# FUZZ_NO_BUILD=1 runs what is built, for several runs side by side.
if [ -z "${FUZZ_NO_BUILD:-}" ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$(nproc)"
fi

shared=../shared/corpus
for name in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds+=("fuzz/seeds/$name")
  case $name in
    pbn) [ -d "$shared/pbn" ] && seeds+=("$shared/pbn") ;;
    lin) [ -d "$shared/lin" ] && seeds+=("$shared/lin") ;;
    import) for d in "$shared/pbn" "$shared/lin" fuzz/seeds/pbn fuzz/seeds/lin fuzz/seeds/acbl; do
              [ -d "$d" ] && seeds+=("$d"); done ;;
    drawing) [ -d build/fuzz/flowcharts ] && seeds+=(build/fuzz/flowcharts) ;;
    tournament) for d in data/tournaments data/challenges; do [ -d "$d" ] && seeds+=("$d"); done ;;
  esac
  echo "=== ${name}_fuzzer ${options[*]}"
  # The options given come last, so they can change these defaults (a longer -timeout on a
  # loaded machine, say).
  build/fuzz/fuzz/"${name}_fuzzer" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/crash-$name-" "${options[@]}" \
    "$corpus" "${seeds[@]}"
done
