#!/usr/bin/env bash
# Installs the Debian packages that the work at hand needs, when any are missing:
#   --build    building and playing the game (scripts/play.sh)
#   --package  that, and building the Debian package (scripts/package.sh)
#   --web      building the game for the browser (scripts/web.sh)
#   --test     everything: the test tools too, Chromium and Node.js for the
#              browser's tests (scripts/test.sh); the default
# Works as root and, for a normal user, through sudo.
set -euo pipefail

build=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libx11-dev libxrandr-dev libasound2-dev
  libfltk1.3-dev
  fonts-dejavu-core
)
package=(dpkg-dev fakeroot file)
# Clang 14 for wasm32-wasi with its C and C++ libraries, lld and llvm-ar; Python serves the site.
web=(
  cmake make clang-14 lld-14 llvm-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32
  libclang-rt-14-dev-wasm32 python3
)
test=(
  git
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils x11-xserver-utils x11-xkb-utils xserver-xorg-video-dummy xserver-xorg-core
  xfonts-base
  clang libclang-rt-14-dev
  lame sox python3 time
  desktop-file-utils appstream man-db lintian
  weston
  chromium
)
# Node.js drives Chromium in the browser's tests; one already installed is used as it is.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then test+=(nodejs npm); fi

case "${1:---test}" in
  --build) packages=("${build[@]}") ;;
  --package) packages=("${build[@]}" "${package[@]}") ;;
  --web) packages=("${web[@]}") ;;
  --test) packages=("${build[@]}" "${package[@]}" "${web[@]}" "${test[@]}") ;;
  *)
    echo "usage: install-deps.sh [--build | --package | --web | --test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all needed packages are installed."
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
elif command -v sudo >/dev/null; then
  sudo_cmd=(sudo)
else
  echo "install-deps: these packages are missing and there is no sudo to install them: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: done."
