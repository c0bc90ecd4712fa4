#!/usr/bin/env bash
# Builds the Debian package dist/gelmora_<version>_amd64.deb: the game and
# Stepgrid installed under /usr, their run-time dependencies worked out from
# the binaries. Install it with: apt install ./dist/gelmora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --package
build=build-package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DGELMORA_TESTS=OFF -DGELMORA_BENCHMARKS=OFF -DGELMORA_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
mkdir -p dist
(cd "$build" && cpack -G DEB -B "$PWD/cpack" >/dev/null)
cp "$build"/cpack/gelmora_*.deb dist/
ls dist/gelmora_*.deb
