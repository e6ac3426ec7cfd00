#!/bin/bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (a compiler warning fails
# the build) and runs every test (the tests that draw share a private virtual display that CTest
# starts; the null sound driver); before that, the thread tests under ThreadSanitizer
# (scripts/tsan.sh), the optimised build's warnings (scripts/warnings.sh) and every fuzz target for
# 30 s (scripts/fuzz.sh).
set -eu
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${BUILD_DIR:-build/test}
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON -DVELMORA_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null VELMORA_ALERTS=stderr
# The leak checker does not follow the thread-local blocks of libraries loaded later: it lost
# track of Mesa's and crashed walking them at exit. Those blocks stay reachable through each
# thread's own table, which it still scans.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
# Data races in the tests that start threads, the file readers under the fuzzer for 30 s each,
# and the warnings of the optimised build (skipped when only some tests are asked for).
if [ $# -eq 0 ]; then
  (unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; bash scripts/tsan.sh)
  bash scripts/warnings.sh
  bash scripts/fuzz.sh 30
fi
# A test that runs a program may wait up to 720 s on a loaded machine (tests/Tests.cmake).
timeout -k 10 3600 ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 720 "$@"
