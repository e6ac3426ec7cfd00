#!/bin/bash
# Builds one program of the project (optimised) and starts it: scripts/run.sh [PROGRAM [ARGS...]]
# Without a program it starts Tavelin. Paths in ARGS are relative to the current folder.
set -eu
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
  cat <<'EOF'
usage: bash scripts/run.sh [PROGRAM [ARGS...]]
Builds PROGRAM (an optimised build in build/release, or BUILD_DIR) and starts it with ARGS.
PROGRAM is a game (tavelin, the default; corvath, dusmere, pellivar, quenlow, rastiva, selvane,
umbrith), engine-demo, or any other program of the build (datacheck, vornview, ...). Missing
Debian packages are installed first (as root).
EOF
  exit 0
fi
here=$(pwd)
root="$(cd "$(dirname "$0")/.." && pwd)"
echo "run.sh: checking the Debian packages the build needs (installed when missing, as root)"
bash "$root/scripts/deps.sh"
build=${BUILD_DIR:-$root/build/release}
program=${1:-tavelin}
[ $# -gt 0 ] && shift
. "$root/scripts/generator.sh"
generator_use "$build"
if [ -f "$build/build.ninja" ]; then
  echo "run.sh: building $program in $build (only what changed)"
else
  echo "run.sh: building $program in $build for the first time: the engine, the program and its data" \
    "(pictures, sounds and tunes made from their sources) take several minutes"
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target "$program"
echo "run.sh: starting $build/bin/$program"
cd "$here"
exec "$build/bin/$program" "$@"
