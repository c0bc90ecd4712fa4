#!/usr/bin/env bash
# Builds the Debian package dist/gelmora_<version>_amd64.deb: the game and
# Stepgrid installed under /usr, built with Debian's build flags (hardening on:
# fortify, stack protector, relro and bind-now), stripped, their run-time
# dependencies worked out from the binaries. Run it as root, or as a user who
# may sudo, when the build packages are not installed yet.
# Install the package with: apt install ./dist/gelmora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --package
build=build-package
# Debian's flags alone, as debhelper builds with CMake (build type None: no
# optimisation of CMake's own on top). CMake reads no CPPFLAGS, where Debian puts
# _FORTIFY_SOURCE: they go with the compiler's flags.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $cppflags" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
  -DGELMORA_TESTS=OFF -DGELMORA_BENCHMARKS=OFF -DGELMORA_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
mkdir -p dist
(cd "$build" && cpack -G DEB -B "$PWD/cpack" >/dev/null)
cp "$build"/cpack/gelmora_*.deb dist/
ls dist/gelmora_*.deb
