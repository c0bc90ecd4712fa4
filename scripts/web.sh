#!/usr/bin/env bash
# Builds Gelmora for the browser: the game's core as WebAssembly (Debian's
# clang 14 for wasm32-wasi) and the page around it, in build-web/site, whose
# folder is the last line printed. With --serve, serves the site on this
# machine (127.0.0.1) until interrupted; open the address it prints.
#
#   scripts/web.sh [--serve [PORT]]     PORT: 8000 by default
set -euo pipefail
cd "$(dirname "$0")/.."

serve=false
port=8000
case "${1:-}" in
  "") ;;
  --serve)
    serve=true
    port=${2:-8000}
    ;;
  *)
    echo "usage: scripts/web.sh [--serve [PORT]]" >&2
    exit 2
    ;;
esac
if ! [[ $port =~ ^[0-9]{1,5}$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "web.sh: the port must be a number from 1 to 65535, not '$port'" >&2
  exit 2
fi
if ! command -v clang++-14 >/dev/null || [ ! -e /usr/include/wasm32-wasi/stdio.h ]; then
  echo "web.sh: the WebAssembly tools are missing; install them with: scripts/install-deps.sh --web" >&2
  exit 1
fi

cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=web/wasm32-wasi.cmake -DCMAKE_BUILD_TYPE=Release --no-warn-unused-cli >/dev/null
cmake --build build-web -j "$(nproc)" >/dev/null
site=$(pwd)/build-web/site
echo "web.sh: the site weighs $(du -sh "$site" | cut -f1)"
if $serve; then
  echo "web.sh: serving on http://127.0.0.1:$port/ (Ctrl+C stops)"
  echo "$site"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
fi
echo "$site"
