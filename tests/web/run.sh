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
for tool in node npm; do
  if ! command -v "$tool" >/dev/null; then
    echo "web tests: $tool is missing; install it with: scripts/install-deps.sh --test" >&2
    exit 1
  fi
done

# The test's packages, installed again whenever the lock file changed since.
cd tests/web
if ! cmp -s package-lock.json node_modules/.installed-lock 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error >/dev/null
  cp package-lock.json node_modules/.installed-lock
fi
cd ../..

site=$(bash scripts/web.sh | tail -n 1)
cd tests/web
GELMORA_SITE="$site" GELMORA_SIM="$sim" node --test ./*.test.mjs
