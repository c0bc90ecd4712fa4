#!/usr/bin/env bash
# Benchmarks: builds the optimised g++ build (build-proof-gcc), starts a private
# Xvfb screen, runs gelmora_bench, then starts the real Gelmora a few times to
# time its first frame and weigh its peak memory. Prints the figures beside
# their goals. Benchmarks report; missing a goal does not fail the script.
#
#   scripts/bench.sh [--starts N (5)] [gelmora_bench options, e.g. --benchmark_filter=Tick]
set -euo pipefail
source "$(dirname "$0")/proof_builds.sh"

starts=5
if [ "${1:-}" = --starts ]; then starts=$2; shift 2; fi

build_gcc_release gelmora_bench Gelmora gelmora_components >/dev/null
bin=$proof_source/build-proof-gcc/bin
g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic "$proof_source/bench/startup/first_frame_probe.cpp" -lX11 \
  -o "$bin/first-frame-probe"

work=$(mktemp -d /tmp/gelmora-bench.XXXXXX)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
}
trap cleanup EXIT

# A black root window (-br): the game's first frame is the first thing that lights the screen.
for n in $(seq 150 250); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 800x600x24 -br -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do
    DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
  done
  if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then export DISPLAY=":$n"; break; fi
  kill "$xvfb" 2>/dev/null || true; xvfb=""
done
[ -n "$xvfb" ] || { echo "bench.sh: could not start Xvfb" >&2; exit 1; }

"$bin/gelmora_bench" --benchmark_out="$work/bench.json" --benchmark_out_format=json "$@"

# hold KEY: long enough for a tick to see it.
hold() { xdotool keydown "$1"; sleep 0.2; xdotool keyup "$1"; }

# Each start: exec to first frame, then two seconds of play, then Escape; /usr/bin/time weighs it.
firsts=() peaks=()
for ((i = 1; i <= starts; ++i)); do
  sleep 0.5  # the screen is black again once the last run's window has gone
  start=$(date +%s%N)
  /usr/bin/time -v -o "$work/time-$i.txt" "$bin/Gelmora" 2>"$work/gelmora-$i.err" &
  game=$!
  firsts+=("$("$bin/first-frame-probe" "$start")")
  hold Return
  sleep 2
  hold Escape
  wait "$game"
  peaks+=("$(awk -F': ' '/Maximum resident/ {print $2}' "$work/time-$i.txt")")
done

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
# figure NAME FIELD: a field of a benchmark in the JSON report (times in microseconds).
figure() {
  awk -v name="\"$1\"," -v field="\"$2\":" '$1 == "\"name\":" {on = ($2 == name)} on && $1 == field {
    sub(",", "", $2); printf "%.1f", $2 + 0; exit}' "$work/bench.json"
}
game=$(figure BM_GameTick real_time)
memcpy=$(figure BM_BackgroundMemcpy real_time)
drawn=$(figure BM_DrawnTick real_time)
presented=$(figure BM_PresentedTick median_us)
echo
echo "Figures on $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)      (goal)"
echo "  busiest tick, game alone:          $game us                    (under 20 us)"
echo "  busiest tick drawn / bare memcpy:  $drawn us / $memcpy us = $(awk -v a="$drawn" -v b="$memcpy" 'BEGIN {printf "%.1f", a / b}') x   (at most 10 x)"
echo "  busiest tick presented, median:    $presented us = $(awk -v a="$presented" 'BEGIN {printf "%.1f", a / 250}') % of 25 ms   (at most 16 %)"
echo "  heap allocations per tick:         game $(figure BM_GameTick allocs_per_tick), drawn $(figure BM_DrawnTick allocs_per_tick)," \
  "playing $(figure BM_PlayingTicks allocs_per_tick), presented $(figure BM_PresentedTick allocs_per_tick)   (0)"
echo "  exec to first frame, median of $starts:  $(median "${firsts[@]}") ms (each: ${firsts[*]})   (under 150 ms)"
echo "  peak resident memory, largest:     $(($(printf '%s\n' "${peaks[@]}" | sort -n | tail -n 1) / 1024)) MB   (under 40 MB)"
echo "reports in $work"
