#!/usr/bin/env bash
# Installs what is missing, configures build/ once and builds into it (the program folder is build/program).
# Builds the given targets, or everything (the tests and benchmarks too) when none are given.
# build/ is configured again only when asked, by SELVANE_REGION; a tree configured by hand
# (cmake -S . -B build ...) is used as it is, whatever its generator.
set -euo pipefail
export SELVANE_COMMAND=${SELVANE_COMMAND:-$(printf '%q ' bash "$0" "$@")}
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
elif [ -n "${SELVANE_REGION+set}" ] || { [ ! -f build/build.ninja ] && [ ! -f build/Makefile ]; }; then
  cmake -S . -B build # keeps the generator and settings of the tree
fi
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
# CMAKE_BUILD_PARALLEL_LEVEL, when set, keeps a shared machine usable; else every processor builds.
cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
