#!/usr/bin/env bash
# Longer random fuzzing of one of the plugins' fuzz targets, outside ./test
# (whose fuzz tests replay the seeds and run a fixed seed for a fixed number
# of inputs):
#   tools/fuzz.sh <target> [seconds]
# Targets: sotto_fuzz_chat, rulewatch_fuzz_commands. Builds the fuzz
# configuration (build/fuzz), then fuzzes from a random seed for the given
# time (default 600 s). Inputs that reach new code collect in
# build/fuzz-corpus/<target>/ and are the starting point of the next run; a
# failing input is saved in build/fuzz-crashes/<target>/ and can be replayed
# with the target program and that file as its argument.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 <target> [seconds]" >&2
  exit 2
fi
target=$1
seconds=${2:-600}

build=build/fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DLAUNCHER_PLUGINS_ONLY=ON -DLAUNCHER_SANITIZE=ON -DLAUNCHER_FUZZ=ON > /dev/null
fi
cmake --build "$build" --target "$target"

description=$build/fuzz-targets/$target
if [ ! -f "$description" ]; then
  echo "$0: no fuzz target $target (there are: $(ls "$build/fuzz-targets" | tr '\n' ' '))" >&2
  exit 1
fi
options=()
{
  read -r program
  read -r seeds
  while read -r option; do
    [ -z "$option" ] || options+=("$option")
  done
} < "$description"

corpus=build/fuzz-corpus/$target
crashes=build/fuzz-crashes/$target
mkdir -p "$corpus" "$crashes"
# The first folder receives new inputs; the seed folder is only read.
exec env UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$program" -rss_limit_mb=2048 "${options[@]}" \
  -max_total_time="$seconds" -artifact_prefix="$crashes/" "$corpus" "$seeds"
