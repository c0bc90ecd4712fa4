#!/usr/bin/env bash
# Regenerates every picture and sound of the game into game/assets and
# components/sound, and the menu icons into packaging/icons. The output is the
# same on every run; commit it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${GELMORA_ASSET_BUILD:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target gelmora-make-assets -j "$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p packaging/icons
"$build/bin/gelmora-make-assets" game/assets components/sound "$work/music.wav" packaging/icons
# Constant 112 kbps mono keeps the loop small and the encoding the same every time.
lame --quiet --noreplaygain -m m -b 112 --cbr -q 2 "$work/music.wav" components/sound/music.mp3
echo "make-assets: pictures in game/assets, sounds in components/sound, icons in packaging/icons"
