#!/bin/bash
# Builds the tests that start threads with ThreadSanitizer (clang, build folder TSAN_BUILD_DIR,
# default build/tsan; a compiler warning fails the build) and runs them with the null sound driver.
# Any data race, lock-order inversion or misuse of a mutex fails the run. A new test that starts a
# thread (or drives the sound thread) belongs in THREAD_TESTS: its program and a GoogleTest filter.
# With --build-only it builds them and stops.
set -eu
cd "$(dirname "$0")/.."
build_only=0
if [ "${1:-}" = --build-only ]; then
  build_only=1
fi
THREAD_TESTS=(
  "coreTests:Thread*:Memory*:Event*"
  "soundTests:SoundManager*:SoundSilent*:SoundCapture*"
)
programs=()
for entry in "${THREAD_TESTS[@]}"; do
  programs+=("${entry%%:*}")
done
build=${TSAN_BUILD_DIR:-build/tsan}
. scripts/generator.sh
generator_use "$build"
bash scripts/deps.sh
# Files are compiled eight to a unit, the shared headers read once for them (but the frame's and
# the games' kit's: README).
cmake -S . -B "$build" -DCMAKE_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  -DVELMORA_TSAN=ON -DVELMORA_WERROR=ON -DVELMORA_BUILD_BENCH=OFF -DVELMORA_REALTIME_THREADS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${programs[@]}" >/dev/null
[ $build_only -eq 1 ] && exit 0
export ALSOFT_DRIVERS=null VELMORA_ALERTS=stderr
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
failed=0
passed=0
# Each test in a process of its own: a sound test chooses its OpenAL driver once per process.
tests_of() {
  setarch "$(uname -m)" -R "$build/bin/$1" --gtest_list_tests --gtest_filter="$2" |
    awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }'
}
for entry in "${THREAD_TESTS[@]}"; do
  program=${entry%%:*}
  filter=${entry#*:}
  for test in $(tests_of "$program" "$filter"); do
    log="$build/$program.$test.tsan.log"
    # Without address-space randomisation: the LLVM 14 runtime cannot map its shadow memory on
    # kernels with many bits of mmap randomisation.
    if setarch "$(uname -m)" -R "$build/bin/$program" --gtest_brief=1 --gtest_filter="$test" >"$log" 2>&1; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      echo "tsan: $program $test FAILED"
      tail -80 "$log"
    fi
  done
done
echo "tsan: $passed passed, $failed failed"
[ $failed -eq 0 ]
