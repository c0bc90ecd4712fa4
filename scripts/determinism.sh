#!/usr/bin/env bash
# Determinism: the same seeds and controls give the same game, tick for tick, on
# every compiler and build. Runs the built-in player and random mashing on three
# builds (g++ optimised, clang unoptimised, clang with the sanitizers) and
# compares the --state-hash streams, a hash of the whole world after each tick;
# then plays each run's controls (kept by --record-script) in the browser build,
# WebAssembly in Chromium, through its check mode, and compares that stream too.
# Game seeds lie a million apart (gelmora-sim counts them up at every re-seed).
#
#   scripts/determinism.sh [--ticks T (20000)] [--seeds "1 2 3"]
set -euo pipefail
source "$(dirname "$0")/proof_builds.sh"

ticks=20000 seeds="1 2 3"
while [ $# -gt 0 ]; do
  case $1 in
    --ticks) ticks=$2 ;;
    --seeds) seeds=$2 ;;
    *) echo "determinism.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done

build_gcc_release gelmora-sim mash-script >/dev/null
build_clang_debug gelmora-sim >/dev/null
build_sanitizer gelmora-sim >/dev/null
builds=(build-proof-gcc build-proof-clang build-proof-san)
browser=build-web
if ! { bash "$proof_source/scripts/web.sh" >/dev/null && bash "$proof_source/tests/web/packages.sh"; }; then
  echo "determinism.sh: no browser build (see above): three builds compared"
  browser=
fi

out=$(mktemp -d /tmp/gelmora-determinism.XXXXXX)
differ=0
for seed in $seeds; do
  "$proof_source/build-proof-gcc/bin/mash-script" "$seed" "$ticks" >"$out/mash-$seed.script"
  for run in "bot-$seed:--bot" "mash-$seed:--script $out/mash-$seed.script"; do
    name=${run%%:*}
    for build in "${builds[@]}"; do
      # shellcheck disable=SC2086 # the run's options are words
      nice "$proof_source/$build/bin/gelmora-sim" --seed $((seed * 1000000)) --ticks "$ticks" ${run#*:} --state-hash \
        --record-script "$out/$name.controls.$build" >"$out/$name.$build" 2>/dev/null || true
    done
    compared=("${builds[@]:1}")
    if [ -n "$browser" ]; then
      node "$proof_source/tests/web/check_hashes.mjs" $((seed * 1000000)) "$out/$name.controls.build-proof-gcc" \
        >"$out/$name.$browser" || true
      compared+=("$browser")
    fi
    lines=$(wc -l <"$out/$name.build-proof-gcc")
    same=true
    for build in "${compared[@]}"; do
      cmp -s "$out/$name.build-proof-gcc" "$out/$name.$build" || same=false
    done
    if $same && [ "$lines" -gt 0 ]; then
      echo "$name: $lines ticks, the same on all $((${#compared[@]} + 1)) builds ($(tail -n 1 "$out/$name.build-proof-gcc"))"
    else
      differ=1
      echo "$name: DIFFERS; first differing ticks:"
      for build in "${compared[@]}"; do
        diff "$out/$name.build-proof-gcc" "$out/$name.$build" | head -n 2 | sed "s/^/  gcc vs $build: /" || true
      done
    fi
  done
done
echo "streams in $out"
exit $differ
