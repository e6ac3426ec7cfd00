#!/bin/bash
# Builds the programs and benchmarks optimised as a Release build (without the game data and the
# tests, which the sanitized build already holds to no warning; in WARNINGS_BUILD_DIR,
# default build/warnings) with compiler warnings as errors. The optimiser's analyses warn of what
# the sanitized test build cannot see (format truncation among them); any such warning fails.
set -eu
cd "$(dirname "$0")/.."
build=${WARNINGS_BUILD_DIR:-build/warnings}
. scripts/generator.sh
generator_use "$build"
bash scripts/deps.sh
# Files are compiled eight to a unit, the shared headers read once for them (but the frame's and
# the games' kit's: README).
cmake -S . -B "$build" -DCMAKE_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=Release -DVELMORA_WERROR=ON -DVELMORA_BUILD_DATA=OFF -DVELMORA_BUILD_TESTS=OFF \
  >/dev/null
if ! cmake --build "$build" -j "$(nproc)" >"$build/build.log" 2>&1; then
  grep -B2 -A10 'error:' "$build/build.log" | head -120
  echo "warnings: the Release build stopped (see $build/build.log)"
  exit 1
fi
echo "warnings: the Release build has none"
