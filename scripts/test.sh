#!/bin/bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (a compiler warning fails
# the build) and runs every test (the tests that draw share a private virtual display that CTest
# starts; the null sound driver); besides, the thread tests under ThreadSanitizer (scripts/tsan.sh),
# the optimised build's warnings (scripts/warnings.sh) and every fuzz target for
# 30 s (scripts/fuzz.sh).
set -eu
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${BUILD_DIR:-build/test}
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON -DVELMORA_WERROR=ON >/dev/null
# The ThreadSanitizer tests, the optimised build's warnings and the fuzz targets are builds of
# their own (skipped when only some tests are asked for): they are made at a lower priority beside
# the sanitized build, on the processors its configuration steps, archives and links leave idle,
# and run once it is done.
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
  nice -n 10 bash scripts/tsan.sh --build-only >"$build/tsan-build.out" 2>&1 &
  side_jobs+=("$!:$build/tsan-build.out")
  nice -n 10 bash scripts/fuzz.sh --build-only >"$build/fuzz-build.out" 2>&1 &
  side_jobs+=("$!:$build/fuzz-build.out")
  nice -n 10 bash scripts/warnings.sh >"$build/warnings-build.out" 2>&1 &
  side_jobs+=("$!:$build/warnings-build.out")
fi
cmake --build "$build" -j "$jobs"
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null VELMORA_ALERTS=stderr
# The leak checker does not follow the thread-local blocks of libraries loaded later: it lost
# track of Mesa's and crashed walking them at exit. Those blocks stay reachable through each
# thread's own table, which it still scans.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
# Data races in the tests that start threads, then the file readers under the fuzzer for 30 s
# each.
if [ $# -eq 0 ]; then
  side_wait
  (unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; bash scripts/tsan.sh)
  bash scripts/fuzz.sh 30
fi
# A test that runs a program may wait up to 720 s on a loaded machine (tests/Tests.cmake).
timeout -k 10 3600 ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 720 "$@"
