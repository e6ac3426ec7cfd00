#!/bin/bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test
# (the tests that draw share a private virtual display that CTest starts; the null sound driver).
set -eu
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${BUILD_DIR:-build/test}
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON \
  -DVELMORA_REALTIME_THREADS=OFF >/dev/null
cmake --build "$build" -j "$jobs"
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null VELMORA_ALERTS=stderr
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
timeout -k 10 1500 ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 300 "$@"
