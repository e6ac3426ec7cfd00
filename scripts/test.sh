#!/bin/bash
# Builds everything but the benchmarks with AddressSanitizer and UndefinedBehaviorSanitizer (a
# compiler warning fails the build) and runs every test (the tests that draw share a private
# virtual display that CTest starts; the null sound driver); besides, the thread tests under
# ThreadSanitizer (scripts/tsan.sh), the optimised build's warnings with the benchmarks
# (scripts/warnings.sh), every fuzz target for 30 s (scripts/fuzz.sh) and the check that each
# target's files compile as one unit (scripts/unity-check.py).
set -eu
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${BUILD_DIR:-build/test}
. scripts/generator.sh
generator_use "$build"
jobs=$(nproc)
# Line tables are all the sanitizers' reports need (-g1): the programs are smaller,
# and each test process reads less to name the frames of the leaks it suppresses. Without NDEBUG:
# the debug checks (assertions) run in every test, game and replay, and the build says so
# (VELMORA_ASSERTIONS): its tests then check that every library was compiled with them.
# The test programs' files are compiled eight to a unit; the libraries' one by one (this build
# checks that each file compiles on its own).
cmake -S . -B "$build" -DVELMORA_UNITY_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON -DVELMORA_WERROR=ON \
  -DVELMORA_ASSERTIONS=ON -DVELMORA_BUILD_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1" >/dev/null
# The ThreadSanitizer tests, the optimised build's warnings and the fuzz targets are builds of
# their own (skipped when only some tests are asked for): they are made at a lower priority beside
# the sanitized build, on the processors its configuration steps, archives and links leave idle,
# and the thread tests and fuzz targets run, still at that priority, beside the tests once their
# builds are done.
side_jobs=()
side_wait() {
  local status=0
  for job in "${side_jobs[@]}"; do
    wait "${job%%:*}" || status=1
    cat "${job#*:}"
  done
  side_jobs=()
  return $status
}
trap 'side_wait >/dev/null 2>&1 || true' EXIT
if [ $# -eq 0 ]; then
  nice -n 10 bash -c 'bash scripts/tsan.sh --build-only && (unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; bash scripts/tsan.sh)' \
    >"$build/tsan.out" 2>&1 &
  side_jobs+=("$!:$build/tsan.out")
  nice -n 10 bash -c 'bash scripts/fuzz.sh --build-only && bash scripts/fuzz.sh 30' >"$build/fuzz.out" 2>&1 &
  side_jobs+=("$!:$build/fuzz.out")
  nice -n 10 bash scripts/warnings.sh >"$build/warnings.out" 2>&1 &
  side_jobs+=("$!:$build/warnings.out")
  # Two files of a target that clash fail it whatever the batches of the unity builds.
  nice -n 10 python3 scripts/unity-check.py >"$build/unity.out" 2>&1 &
  side_jobs+=("$!:$build/unity.out")
fi
cmake --build "$build" -j "$jobs"
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null VELMORA_ALERTS=stderr
# The leak checker does not follow the thread-local blocks of libraries loaded later: it lost
# track of Mesa's and crashed walking them at exit. Those blocks stay reachable through each
# thread's own table, which it still scans.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
# Tests run side by side: one rasteriser thread each draws the same pictures for less processor
# time than a thread per processor in each.
export LP_NUM_THREADS=${LP_NUM_THREADS:-1}
# A test that runs a program may wait up to 1020 s on a loaded machine (tests/Tests.cmake).
# The whole run ends after run_seconds: a group still running then is stopped naming its test and
# those it did not run, and a group that would start later does not start (testgroup reads
# VELMORA_TEST_RUN_END). The outer timeout, later by the time that takes, only ends a run that did
# not end by itself.
run_seconds=5000
export VELMORA_TEST_RUN_END=$(($(date +%s) + run_seconds))
status=0
timeout -k 10 $((run_seconds + 300)) ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 720 "$@" ||
  status=1
side_wait || status=1
exit $status
