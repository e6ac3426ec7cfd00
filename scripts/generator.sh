# Sourced by the build scripts: builds use Ninja (fewer processes per build step than make).
# A build folder configured earlier with another generator is configured again from scratch.
# usage: generator_use BUILD_DIR
generator_use() {
  export CMAKE_GENERATOR=Ninja
  local cache=$1/CMakeCache.txt
  if [ -f "$cache" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
    rm -rf "$cache" "$1/CMakeFiles"
  fi
}
