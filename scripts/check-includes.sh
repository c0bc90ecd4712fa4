#!/usr/bin/env bash
# Keeps the layers apart, as ARCHITECTURE.md draws them:
#  - only platform/, the asset generator in tools/, Stepgrid's window file and
#    the tests of those include SDL, SDL_mixer, cairo or FLTK headers;
#  - nothing outside tests/ includes from tests/.
# Prints each offending line and exits 1; exits 0 when the tree is clean.
set -euo pipefail
cd "$(dirname "$0")/.."

sources() {
  find . \( -name 'build*' -o -name '.git' -o -name 'dist' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort
}

library_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL[^/]*\.h|SDL2/|cairo|FL/)'
library_allowed='^(platform/|tools/|padsetup/setup_window\.(h|cpp)$|tests/platform/|tests/padsetup/)'
tests_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"tests/'

status=0
report() {  # file, the lines that break the rule, why
  [ -z "$2" ] && return
  sed "s|^|$1:|; s|\$|   <- $3|" <<<"$2"
  status=1
}
while IFS= read -r file; do
  if [[ ! $file =~ $library_allowed ]]; then
    report "$file" "$(grep -nE "$library_include" "$file" || true)" "SDL, SDL_mixer, cairo and FLTK belong behind platform/"
  fi
  if [[ $file != tests/* ]]; then
    report "$file" "$(grep -nE "$tests_include" "$file" || true)" "only tests include from tests/"
  fi
done < <(sources)
if [ "$status" -eq 0 ]; then echo "check-includes: every layer includes only what it may."; fi
exit "$status"
