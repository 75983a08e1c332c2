#!/usr/bin/env bash
# Installs what is missing, builds, and starts Selvane on the demo databases.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/program/selvane "$@"
