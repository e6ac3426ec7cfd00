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
Debian packages are installed first (as root). A PROGRAM the build does not make is named, with
the programs it does make, before anything is installed or built.
EOF
  exit 0
fi
here=$(pwd)
root="$(cd "$(dirname "$0")/.." && pwd)"
program=${1:-tavelin}
[ $# -gt 0 ] && shift

# The programs of the build, one "KIND NAME" line each, read from the rules of CMakeLists.txt and
# the files it includes, without configuring: a game's deliverable (the name its
# games/<g>/Deliverable.cmake gives velmora_add_deliverable; <g> for a game with code and no such
# file), a tool (tools/<name>.cpp, tools/<name>/*.cpp), a benchmark (bench/<name>.cpp), a test
# program (<area>Tests of tests/<area>/*.cpp), and any program a CMake file adds by a name of its
# own (add_executable(name ...); under tests/, a tool unless it is named <area>Tests). The fuzz
# targets are not built here.
programs_list() {
  local dir name file line
  for dir in "$root"/games/*/; do
    name=${dir%/}
    name=${name##*/}
    if [ "$name" != common ] && [ ! -f "${dir}Deliverable.cmake" ] && [ -n "$(find "$dir" -name '*.cpp' \
      -not -path "${dir}forms/*" -not -path "${dir}constants/*" -print -quit)" ]; then
      echo "games $name"
    fi
  done
  find "$root/games" -mindepth 2 -maxdepth 2 -name Deliverable.cmake -exec \
    sed -n 's/^[[:space:]]*velmora_add_deliverable([[:space:]]*\([A-Za-z0-9_.+-]\+\).*/games \1/p' {} +
  for file in "$root"/tools/*.cpp "$root"/tools/*/*.cpp; do
    [ -f "$file" ] || continue
    name=${file#"$root"/tools/}
    name=${name%.cpp}
    echo "tools ${name%%/*}"
  done
  for file in "$root"/bench/*.cpp; do
    [ -f "$file" ] || continue
    name=${file##*/}
    echo "benchmarks ${name%.cpp}"
  done
  for dir in "$root"/tests/*/; do
    name=${dir%/}
    name=${name##*/}
    if [ "$name" != support ] && compgen -G "${dir}*.cpp" >/dev/null; then
      echo "tests ${name}Tests"
    fi
  done
  find "$root" \( -name '.*' -o -name 'build*' -o -path "$root/fuzz" \) -prune -o \
    \( -name CMakeLists.txt -o -name '*.cmake' \) -exec \
    grep -Ho '^[[:space:]]*add_executable([[:space:]]*[A-Za-z0-9_.+-]\+' {} + | while read -r line; do
    name=${line##*[( ]}
    case ${line%%:*} in
      "$root"/games/*) echo "games $name" ;;
      "$root"/bench/*) echo "benchmarks $name" ;;
      # A test program is named <area>Tests; another program of the tests (their group runner) is
      # a tool.
      "$root"/tests/*) [ "${name%Tests}" != "$name" ] && echo "tests $name" || echo "tools $name" ;;
      *) echo "tools $name" ;;
    esac
  done
}

# A name that is no program of the build is told before anything is installed or configured.
known=0
declare -A listed=()
while read -r kind name; do
  [ "$name" = "$program" ] && known=1
  listed[$kind]+=" $name"
done < <(programs_list | sort -u)
if [ $known = 0 ]; then
  {
    echo "run.sh: $program is no program of the build; the programs it runs:"
    for kind in games tools benchmarks tests; do
      echo "  $kind:${listed[$kind]:-}"
    done
  } >&2
  exit 1
fi

echo "run.sh: checking the Debian packages the build needs (installed when missing, as root)"
bash "$root/scripts/deps.sh"
build=${BUILD_DIR:-$root/build/release}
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
