#!/usr/bin/env bash
# The game on Wayland (SDL_VIDEODRIVER=wayland), where windows have no plain
# surface for SDL: weston's X11 backend runs inside Xvfb (its headless backend
# offers no seat, and SDL's Wayland driver cannot start there), with its kiosk
# shell, which shows every window over the whole output. In a window, scaled and
# in the default start (after the "Error" box: Wayland does not switch modes)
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

for option in --window --scaled default; do
  args=()
  [ "$option" = default ] || args=("$option")
  WAYLAND_DISPLAY=gelmora-e2e SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy "$GELMORA_BIN/Gelmora" "${args[@]}" \
    2>"$E2E_WORK/stderr" &
  game=$!
  e2e_on_exit "kill $game 2>/dev/null"
  [ "$option" = default ] && e2e_answer_box "$(e2e_wait_box Error)"
  e2e_wait_picture 1024x768+0+0 "$GELMORA_SOURCE/game/assets/title.png" ||
    e2e_fail "$option: weston's output is not the title (RMSE $E2E_DIFFERENCE): $(cat "$E2E_WORK/stderr")"
  echo "$option: the title on Wayland (RMSE $E2E_DIFFERENCE)"
  kill "$game"
  e2e_wait_exit "$game" 10
done
echo "PASS"
