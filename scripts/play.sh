#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game with the options given (--window, --scaled).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGELMORA_TESTS=OFF -DGELMORA_BENCHMARKS=OFF >/dev/null
cmake --build build -j "$(nproc)" --target Gelmora Stepgrid
exec build/bin/Gelmora "$@"
