#!/bin/bash
# usage: scripts/fuzz.sh [SECONDS | --build-only]
# Builds the libFuzzer targets of fuzz/ with clang in a build folder of their own (FUZZ_BUILD_DIR,
# default build/fuzz; a compiler warning fails the build) and runs each for SECONDS (default 60)
# from its committed seed corpus, all targets at once (--build-only: builds them and stops). Fails
# when any target finds a crash, a leak, a timeout (20 s for one input) or an out-of-memory (2 GB);
# the input that did it is kept as <build>/artifacts/<target>-crash-..., and belongs in a unit test
# once fixed.
set -eu
cd "$(dirname "$0")/.."
build_only=0
if [ "${1:-}" = --build-only ]; then
  build_only=1
  shift
fi
seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-build/fuzz}
. scripts/generator.sh
generator_use "$build"
bash scripts/deps.sh
# Files are compiled eight to a unit, the shared headers read once for them (but the frame's and
# the games' kit's: README).
cmake -S . -B "$build" -DCMAKE_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  -DVELMORA_FUZZ=ON -DVELMORA_WERROR=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF \
  -DVELMORA_REALTIME_THREADS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz >/dev/null
[ $build_only -eq 1 ] && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts"
export build seconds work
export ASAN_OPTIONS=abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp

# One target: new inputs go to a scratch folder, the committed seeds are only read.
fuzz_one() {
  local target=$1
  mkdir -p "$work/$target"
  if "$build/bin/$target" "$work/$target" "fuzz/corpus/$target" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=2048 -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 \
    >"$work/$target.log" 2>&1; then
    echo "fuzz: $target passed, $(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log") inputs"
  else
    echo "fuzz: $target FAILED"
    grep -v '^#\|^INFO\|^stat::' "$work/$target.log" | tail -60
    return 1
  fi
}
export -f fuzz_one
targets=$(cd fuzz && ls ./*Fuzz.cpp | sed 's|^\./||; s|\.cpp$||')
n_targets=$(printf '%s\n' $targets | wc -l)
failed=0
printf '%s\n' $targets | xargs -P "$n_targets" -I{} bash -c 'fuzz_one {}' || failed=1
if [ $failed -ne 0 ]; then
  echo "fuzz: a target failed"
  exit 1
fi
echo "fuzz: $n_targets passed, 0 failed"
