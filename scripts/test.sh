#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
set -euo pipefail
export SELVANE_COMMAND=${SELVANE_COMMAND:-$(printf '%q ' bash "$0" "$@")}
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen SELVANE_NO_OPEN=1
ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)"
