#!/bin/bash
# Builds one program of the project (optimised) and starts it: scripts/run.sh [PROGRAM [ARGS...]]
# Without a program it starts Tavelin. Paths in ARGS are relative to the current folder.
set -eu
here=$(pwd)
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
build=${BUILD_DIR:-$root/build/release}
program=${1:-tavelin}
[ $# -gt 0 ] && shift
. "$root/scripts/generator.sh"
generator_use "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target "$program"
cd "$here"
exec "$build/bin/$program" "$@"
