#!/bin/bash
# Builds the tests that start threads with ThreadSanitizer (clang, build folder TSAN_BUILD_DIR,
# default build/tsan; a compiler warning fails the build) and runs them with the null sound driver,
# one test a process. Any data race, lock-order inversion or misuse of a mutex fails the run, and so
# does a program that cannot list its tests or lists fewer than it holds, and a test its program
# does not run (exit status 0 without that test passed). A new test that starts a thread (or drives
# the sound thread) belongs in THREAD_TESTS: its program, the number of tests its GoogleTest filter
# selects, and the filter. With --build-only it builds them and stops; with
# --run-only it runs what the build folder holds.
set -eu
cd "$(dirname "$0")/.."
build_only=0
run_only=0
case "${1:-}" in
  --build-only) build_only=1 ;;
  --run-only) run_only=1 ;;
esac
THREAD_TESTS=(
  "coreTests 42 Thread*:Memory*:Event*"
  "soundTests 16 SoundManager*:SoundSilent*:SoundCapture*"
)
programs=()
for entry in "${THREAD_TESTS[@]}"; do
  programs+=("${entry%% *}")
done
build=${TSAN_BUILD_DIR:-build/tsan}
if [ $run_only -eq 0 ]; then
  . scripts/generator.sh
  generator_use "$build"
  bash scripts/deps.sh
  # Files are compiled eight to a unit, the shared headers read once for them (but the frame's and
  # the games' kit's: README).
  cmake -S . -B "$build" -DCMAKE_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1" \
    -DVELMORA_TSAN=ON -DVELMORA_WERROR=ON -DVELMORA_ASSERTIONS=ON -DVELMORA_BUILD_BENCH=OFF -DVELMORA_REALTIME_THREADS=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target "${programs[@]}" >/dev/null
fi
[ $build_only -eq 1 ] && exit 0
export ALSOFT_DRIVERS=null VELMORA_ALERTS=stderr
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
failed=0
passed=0
# Without address-space randomisation: the LLVM 14 runtime cannot map its shadow memory on kernels
# with many bits of mmap randomisation (it stops at once with "FATAL: ThreadSanitizer: unexpected
# memory mapping", exit status 66).
run() {
  setarch "$(uname -m)" -R "$@"
}
for entry in "${THREAD_TESTS[@]}"; do
  read -r program least filter <<<"$entry"
  # Each test in a process of its own: a sound test chooses its OpenAL driver once per process.
  if ! listing=$(run "$build/bin/$program" --gtest_list_tests --gtest_filter="$filter" 2>&1); then
    failed=$((failed + 1))
    echo "tsan: $program cannot list its tests:"
    echo "$listing" | tail -20
    continue
  fi
  tests=$(echo "$listing" | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }')
  count=$(echo "$tests" | grep -c . || true)
  if [ "$count" -lt "$least" ]; then
    failed=$((failed + 1))
    echo "tsan: $program lists $count tests for $filter, fewer than the $least expected"
    echo "$listing" | tail -20
  fi
  for test in $tests; do
    log="$build/$program.$test.tsan.log"
    if ! run "$build/bin/$program" --gtest_brief=1 --gtest_filter="$test" >"$log" 2>&1; then
      failed=$((failed + 1))
      echo "tsan: $program $test FAILED"
      tail -80 "$log"
    elif ! grep -qx '\[  PASSED  \] 1 test\.' "$log"; then
      # A filter that selects no test passes too.
      failed=$((failed + 1))
      echo "tsan: $program $test did not run"
      tail -20 "$log"
    else
      passed=$((passed + 1))
    fi
  done
done
echo "tsan: $passed passed, $failed failed"
[ $failed -eq 0 ]
