#!/usr/bin/env bash
# Benchmarks: builds the optimised g++ build (build-proof-gcc), starts a private
# 800 x 600 Xvfb screen, runs gelmora_bench, then starts the real Gelmora a few
# times to time its first frame and weigh its peak memory; then, on a second,
# 1920 x 1080 Xvfb screen, the scaled present's benchmarks; last, the browser
# build in Chromium (bench/browser/browser_bench.mjs): its busiest tick drawn
# and its first frame. Prints the figures beside their goals. Benchmarks
# report; missing a goal does not fail the script.
#
#   scripts/bench.sh [--starts N (5)] [gelmora_bench options, e.g. --benchmark_repetitions=3]
# A --benchmark_filter given here applies to both screens.
set -euo pipefail
source "$(dirname "$0")/proof_builds.sh"

starts=5
if [ "${1:-}" = --starts ]; then starts=$2; shift 2; fi

build_gcc_release gelmora_bench Gelmora gelmora_components >/dev/null
bin=$proof_source/build-proof-gcc/bin
g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic "$proof_source/bench/startup/first_frame_probe.cpp" -lX11 \
  -o "$bin/first-frame-probe"

work=$(mktemp -d /tmp/gelmora-bench.XXXXXX)
servers=()
cleanup() {
  local pid
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# start_xvfb SIZE: starts an Xvfb screen of SIZE (WIDTHxHEIGHT) and exports its DISPLAY.
# A black root window (-br): the game's first frame is the first thing that lights the screen.
start_xvfb() {
  local n pid
  for n in $(seq 150 250); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "$1x24" -br -nolisten tcp -noreset >"$work/xvfb-$1.log" 2>&1 &
    pid=$!
    for _ in $(seq 50); do
      DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 && break
      sleep 0.1
    done
    if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
      servers+=("$pid")
      export DISPLAY=":$n"
      return 0
    fi
    kill "$pid" 2>/dev/null || true
  done
  echo "bench.sh: could not start Xvfb at $1" >&2
  exit 1
}

start_xvfb 800x600
"$bin/gelmora_bench" --benchmark_filter=-Scaled --benchmark_out="$work/bench.json" --benchmark_out_format=json "$@"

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

# The scaled present and its floor, on a screen of the size they are measured at;
# their repetitions interleaved, so that a busy moment of the machine weighs on
# both, and each compared by its fastest repetition.
start_xvfb 1920x1080
"$bin/gelmora_bench" --benchmark_filter=Scaled --benchmark_repetitions=12 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_out="$work/bench-scaled.json" --benchmark_out_format=json "$@"

# The browser build, built and served here; its figures are left out, saying
# why, where it cannot be built or Chromium cannot start.
browser="$work/browser.txt"
if ! { bash "$proof_source/scripts/web.sh" >/dev/null && bash "$proof_source/tests/web/packages.sh" &&
  node "$proof_source/bench/browser/browser_bench.mjs" >"$browser"; }; then
  echo "bench.sh: no browser figures (see above)" >"$browser"
fi

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
# figure NAME FIELD: a field of a benchmark in the JSON reports (times in microseconds).
figure() {
  awk -v name="\"$1\"," -v field="\"$2\":" '$1 == "\"name\":" {on = ($2 == name)} on && $1 == field {
    sub(",", "", $2); printf "%.1f", $2 + 0; exit}' "$work/bench.json" "$work/bench-scaled.json"
}
game=$(figure BM_GameTick real_time)
memcpy=$(figure BM_BackgroundMemcpy real_time)
drawn=$(figure BM_DrawnTick real_time)
presented=$(figure BM_PresentedTick median_us)
scaled=$(figure BM_ScaledPresent/real_time_min real_time)
bare=$(figure BM_ScaledBareTextureCopy/real_time_min real_time)
renderer=$(sed -n 's/.*"label": "renderer: \(.*\)",*/\1/p' "$work/bench-scaled.json" | head -n 1)
echo
echo "Figures on $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)      (goal)"
echo "  busiest tick, game alone:          $game us                    (under 20 us)"
echo "  busiest tick drawn / bare memcpy:  $drawn us / $memcpy us = $(awk -v a="$drawn" -v b="$memcpy" 'BEGIN {printf "%.1f", a / b}') x   (at most 10 x)"
echo "  busiest tick presented, median:    $presented us = $(awk -v a="$presented" 'BEGIN {printf "%.1f", a / 250}') % of 25 ms   (at most 16 %)"
echo "  scaled present 1920 x 1080 / bare renderer copy ($renderer), fastest of 12:  $scaled us / $bare us =" \
  "$(awk -v a="$scaled" -v b="$bare" 'BEGIN {if (b > 0) printf "%.2f", a / b}') x   (at most 1.2 x)"
echo "  heap allocations per tick:         game $(figure BM_GameTick allocs_per_tick), drawn $(figure BM_DrawnTick allocs_per_tick)," \
  "playing $(figure BM_PlayingTicks allocs_per_tick), presented $(figure BM_PresentedTick allocs_per_tick)   (0)"
echo "  exec to first frame, median of $starts:  $(median "${firsts[@]}") ms (each: ${firsts[*]})   (under 150 ms)"
echo "  peak resident memory, largest:     $(($(printf '%s\n' "${peaks[@]}" | sort -n | tail -n 1) / 1024)) MB   (under 40 MB)"
if browser_drawn=$(awk '$1 == "browser_drawn_tick_median_us" {print $2}' "$browser") && [ -n "$browser_drawn" ]; then
  native_drawn=$(figure BM_DrawnTick median_us)
  echo "  busiest tick drawn in Chromium (WebAssembly) / natively, medians:  $browser_drawn us / $native_drawn us =" \
    "$(awk -v a="$browser_drawn" -v b="$native_drawn" 'BEGIN {printf "%.2f", a / b}') x   (at most 2 x)"
  echo "  browser's first frame of the title from a local server, median:" \
    "$(awk '$1 == "browser_first_frame_ms_median" {print $2}' "$browser") ms" \
    "(each: $(awk '$1 == "browser_first_frame_ms_each" {$1 = ""; print substr($0, 2)}' "$browser"))   (under 1000 ms)"
else
  cat "$browser"
fi
echo "reports in $work"
