#!/usr/bin/env bash
# Soak: gelmora-sim with --check over many seeds, the built-in player and random
# control mashing, on clang's AddressSanitizer + UBSan + implicit-conversion
# build (every finding fatal). Any broken invariant, range error or sanitizer
# report is a failure; the command that replays it is printed.
#
#   scripts/soak.sh                      the full soak (about 2.3 million ticks)
#   scripts/soak.sh --bin DIR ...        use the gelmora-sim and mash-script in DIR
#                                        instead of building the sanitizer build
# Options (defaults in brackets): --mash-seeds [240] --mash-ticks [8000]
#   --bot-seeds [40] --bot-ticks [12000] (the player stops early when it wins)
#   --first-seed [1] --jobs [2] --logs DIR [/tmp/gelmora-soak]
set -euo pipefail
source "$(dirname "$0")/proof_builds.sh"

bin="" mash_seeds=240 mash_ticks=8000 bot_seeds=40 bot_ticks=12000 first_seed=1 jobs=$proof_jobs
logs=/tmp/gelmora-soak
while [ $# -gt 0 ]; do
  case $1 in
    --bin) bin=$2 ;;
    --mash-seeds) mash_seeds=$2 ;;
    --mash-ticks) mash_ticks=$2 ;;
    --bot-seeds) bot_seeds=$2 ;;
    --bot-ticks) bot_ticks=$2 ;;
    --first-seed) first_seed=$2 ;;
    --jobs) jobs=$2 ;;
    --logs) logs=$2 ;;
    *) echo "soak.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done

if [ -z "$bin" ]; then
  build_sanitizer gelmora-sim mash-script >/dev/null
  bin=$proof_source/build-proof-san/bin
fi
rm -rf "$logs" && mkdir -p "$logs"
export bin logs mash_ticks bot_ticks

# gelmora-sim re-seeds the game with SEED, SEED+1, ... at every level set-up and
# spawn, so runs whose seeds lie close replay each other's levels: every run's
# game seeds start a million apart.
# One run: KIND SEED. Writes logs/KIND-SEED.ticks (ticks run) and, when the run
# fails, logs/KIND-SEED.failed (its command) beside its error output.
soak_run() {
  local kind=$1 seed=$2 out=$logs/$1-$2 replay game_seed=$(($2 * 1000000))
  if [ "$kind" = mash ]; then
    "$bin/mash-script" "$seed" "$mash_ticks" >"$out.script"
    replay="$bin/gelmora-sim --seed $game_seed --script $out.script --ticks $mash_ticks --check"
  else
    replay="$bin/gelmora-sim --bot --seed $game_seed --ticks $bot_ticks --check"
  fi
  $replay --state-hash 2>"$out.err" | tail -n 1 | cut -d' ' -f1 >"$out.ticks"
  if [ "${PIPESTATUS[0]}" -eq 0 ]; then
    rm -f "$out.err" "$out.script"
  else
    echo "$replay" >"$out.failed"
    echo "FAILED: $replay" >&2
    head -n 5 "$out.err" >&2
  fi
}
export -f soak_run

start=$(date +%s)
{
  for ((s = first_seed; s < first_seed + mash_seeds; ++s)); do echo "mash $s"; done
  for ((s = first_seed; s < first_seed + bot_seeds; ++s)); do echo "bot $s"; done
} | xargs -P "$jobs" -L 1 nice bash -c 'soak_run "$@"' soak_run

failed=$(find "$logs" -name '*.failed' | wc -l)
ticks=$(cat "$logs"/*.ticks 2>/dev/null | awk '{n += $1} END {print n + 0}')
bot_ticks_run=$(cat "$logs"/bot-*.ticks 2>/dev/null | awk '{n += $1} END {print n + 0}')
echo "soak: $((mash_seeds + bot_seeds)) runs ($mash_seeds mashing, $bot_seeds bot), $ticks ticks" \
  "($bot_ticks_run by the bot), $failed failed, $(($(date +%s) - start)) s; logs in $logs"
[ "$failed" -eq 0 ]
