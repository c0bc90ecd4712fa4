#!/usr/bin/env bash
# The game on Wayland (SDL_VIDEODRIVER=wayland), where windows have no plain
# surface for SDL: weston's X11 backend runs inside Xvfb (its headless backend
# offers no seat, and SDL's Wayland driver cannot start there), with its kiosk
# shell, which shows every window over the whole output. In a window and scaled
# the title fills weston's 1024 x 768 output. Skipped (code 77) where weston
# cannot start.
source "$(dirname "$0")/lib.sh"

skip() {
  echo "SKIP: $*"
  exit 77
}

command -v weston >/dev/null || skip "weston is not installed"
e2e_start_xvfb 1024x768x24

export XDG_RUNTIME_DIR=$E2E_WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --shell=kiosk-shell.so --socket=gelmora-e2e --width=1024 --height=768 \
  --idle-time=0 >"$E2E_WORK/weston.log" 2>&1 &
weston=$!
e2e_on_exit "kill $weston; wait $weston"
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/gelmora-e2e" ] && break
  kill -0 "$weston" 2>/dev/null || break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/gelmora-e2e" ] || skip "weston would not start: $(tail -n 3 "$E2E_WORK/weston.log")"

title=$GELMORA_SOURCE/game/assets/title.png
for option in --window --scaled; do
  WAYLAND_DISPLAY=gelmora-e2e SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy "$GELMORA_BIN/Gelmora" "$option" \
    2>"$E2E_WORK/stderr" &
  game=$!
  e2e_on_exit "kill $game 2>/dev/null"
  # A loaded machine draws late: the screen is looked at again until it is right.
  right=0
  for _ in $(seq 50); do
    sleep 0.2
    kill -0 "$game" 2>/dev/null || e2e_fail "$option: Gelmora ended: $(cat "$E2E_WORK/stderr")"
    e2e_screenshot "$E2E_WORK/screen.png"
    difference=$(e2e_scaled_difference "$E2E_WORK/screen.png" 1024x768+0+0 "$title")
    if awk -v d="$difference" 'BEGIN {exit !(d != "" && d < 0.05)}'; then right=1 && break; fi
  done
  [ "$right" -eq 1 ] || e2e_fail "$option: weston's output is not the title (RMSE $difference)"
  echo "$option: the title on Wayland (RMSE $difference)"
  kill "$game"
  e2e_wait_exit "$game" 10
done
echo "PASS"
