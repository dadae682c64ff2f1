#!/usr/bin/env bash
# Configures (once) and builds everything into build/; with "checked", a tree built with the
# address and undefined-behaviour checkers (no benchmarks) into build-checked/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = checked ]; then
  dir=build-checked
  flags=(-DCMAKE_BUILD_TYPE=Debug -DTWOFRONTS_SANITIZE=ON -DTWOFRONTS_BENCH=OFF)
else
  dir=build
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
# Our own builds treat warnings as errors; a plain cmake build does not.
flags+=(-DTWOFRONTS_WERROR=ON)
[ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja "${flags[@]}"
cmake --build "$dir" --parallel "$(nproc)"
