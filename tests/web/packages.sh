#!/usr/bin/env bash
# Installs the browser tests' own packages (playwright-core, pinned in
# package-lock.json) into tests/web/node_modules, again whenever the lock file
# changed since; never a browser. The tests and scripts/bench.sh use it.
set -euo pipefail
cd "$(dirname "$0")"

for tool in node npm; do
  if ! command -v "$tool" >/dev/null; then
    echo "web tests: $tool is missing; install it with: scripts/install-deps.sh --test" >&2
    exit 1
  fi
done
if ! cmp -s package-lock.json node_modules/.installed-lock 2>/dev/null; then
  npm ci --no-audit --no-fund --loglevel=error >/dev/null
  cp package-lock.json node_modules/.installed-lock
fi
