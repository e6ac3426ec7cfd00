#!/bin/bash
# Builds the programs (optimised) and starts one: scripts/run.sh [PROGRAM [ARGS...]]
# Without a program it starts the engine demo.
set -eu
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=${BUILD_DIR:-build/release}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)"
program=${1:-engine-demo}
[ $# -gt 0 ] && shift
cd "$build/bin"
exec "./$program" "$@"
