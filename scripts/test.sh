#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
set -euo pipefail
export SELVANE_COMMAND=${SELVANE_COMMAND:-$(printf '%q ' bash "$0" "$@")}
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen SELVANE_NO_OPEN=1
# CTEST_PARALLEL_LEVEL, when set, keeps a shared machine usable; else every processor runs tests.
ctest --test-dir build --output-on-failure --no-tests=error --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
