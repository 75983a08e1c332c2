#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests), and starts Selvane on the demo databases.
set -euo pipefail
export SELVANE_COMMAND=${SELVANE_COMMAND:-$(printf '%q ' bash "$0" "$@")}
cd "$(dirname "$0")/.."
bash scripts/build.sh program
exec build/program/selvane "$@"
