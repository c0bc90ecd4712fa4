#!/usr/bin/env bash
# Installs the Debian packages that the work at hand needs, when any are missing:
#   --build    building and playing the game (scripts/play.sh)
#   --package  that, and building the Debian package (scripts/package.sh)
#   --test     everything: the test tools too (scripts/test.sh); the default
# Works as root and, for a normal user, through sudo.
set -euo pipefail

build=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libx11-dev libxrandr-dev libasound2-dev
  libfltk1.3-dev
  fonts-dejavu-core
)
package=(dpkg-dev fakeroot file)
test=(
  git
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils x11-xserver-utils x11-xkb-utils xserver-xorg-video-dummy xserver-xorg-core
  xfonts-base
  clang libclang-rt-14-dev
  lame sox python3 time
  desktop-file-utils appstream man-db lintian
  weston
)

case "${1:---test}" in
  --build) packages=("${build[@]}") ;;
  --package) packages=("${build[@]}" "${package[@]}") ;;
  --test) packages=("${build[@]}" "${package[@]}" "${test[@]}") ;;
  *)
    echo "usage: install-deps.sh [--build | --package | --test]" >&2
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
