#!/usr/bin/env bash
# The browser build's tests: builds the site (scripts/web.sh) and runs the
# tests in tests/web with Node's test runner, driving Debian's Chromium
# headless; where Chromium cannot start they skip, saying why. The check mode
# is compared with gelmora-sim of the optimised build.
#
#   tests/web/run.sh [GELMORA_SIM]     default: $GELMORA_SIM, else build/bin/gelmora-sim
set -euo pipefail
cd "$(dirname "$0")/../.."

sim=$(realpath -m "${1:-${GELMORA_SIM:-build/bin/gelmora-sim}}")
if [ ! -x "$sim" ]; then
  echo "web tests: no gelmora-sim at $sim: build it first (cmake --build build --target gelmora-sim)" >&2
  exit 1
fi
bash tests/web/packages.sh

site=$(bash scripts/web.sh | tail -n 1)
cd tests/web
GELMORA_SITE="$site" GELMORA_SIM="$sim" node --test ./*.test.mjs
