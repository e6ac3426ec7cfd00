#!/bin/bash
# Fails when a source file includes a layer above its own, a game's file another game's header or
# a file outside the platform layer the platform's headers, or when a tracked source is not in the
# house style (.clang-format).
set -eu
cd "$(dirname "$0")/.."
python3 scripts/layer-check.py
git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 -P "$(nproc)" -n 64 clang-format --dry-run -Werror
