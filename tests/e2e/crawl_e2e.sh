#!/usr/bin/env bash
# Number-pad 6 held for a second crawls the blob to the right of the field's
# centre while Num Lock is on; with Num Lock off the same key moves nothing.
source "$(dirname "$0")/lib.sh"

game="$GELMORA_BIN/Gelmora"
[ -x "$game" ] || e2e_fail "no program at $game"

# outline_pixels FILE FROM TO: counts the pixels of the blob's light outline,
# (70, 170, 220), in the columns FROM to TO - 1, below the health bar.
outline_pixels() {
  convert "$1" -crop "$(($3 - $2))x560+$2+40" +repage txt:- | grep -ci '#46AADC' || true
}

# press KEY: holds a key for a few ticks, as a player presses it.
press() {
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
}

# crawl_for_a_second NAME TOGGLE_NUM_LOCK: starts the game, starts a level with
# Enter, screenshots NAME-before.png, holds number-pad 6 (by keycode, so that
# xdotool leaves Num Lock alone) for a second, screenshots NAME-after.png, quits.
crawl_for_a_second() {
  local name=$1 toggle=$2 pid
  SDL_AUDIODRIVER=dummy "$game" >"$E2E_WORK/$name.out" 2>"$E2E_WORK/$name.err" &
  pid=$!
  e2e_on_exit "kill $pid 2>/dev/null"
  e2e_wait_game_window >/dev/null
  sleep 0.3
  [ "$toggle" = yes ] && xdotool key Num_Lock
  press Return
  sleep 0.3
  e2e_screenshot "$E2E_WORK/$name-before.png"
  xdotool keydown 85
  sleep 1
  xdotool keyup 85
  sleep 0.1
  e2e_screenshot "$E2E_WORK/$name-after.png"
  press Escape
  e2e_wait_exit "$pid" 2
  [ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "$name: Gelmora ended with status $E2E_EXIT_STATUS: $(cat "$E2E_WORK/$name.err")"
}

e2e_start_xvfb 800x600x24

# Xvfb starts with Num Lock off.
crawl_for_a_second numlock-off no
[ "$(outline_pixels "$E2E_WORK/numlock-off-before.png" 340 460)" -gt 50 ] || e2e_fail "no blob in the middle after Enter"
[ "$(outline_pixels "$E2E_WORK/numlock-off-after.png" 340 460)" -gt 50 ] || e2e_fail "Num Lock off: the blob left the middle"
[ "$(outline_pixels "$E2E_WORK/numlock-off-after.png" 500 800)" -eq 0 ] || e2e_fail "Num Lock off: number-pad 6 moved the blob"

crawl_for_a_second numlock-on yes
[ "$(outline_pixels "$E2E_WORK/numlock-on-before.png" 340 460)" -gt 50 ] || e2e_fail "no blob in the middle after Enter"
[ "$(outline_pixels "$E2E_WORK/numlock-on-after.png" 0 400)" -eq 0 ] || e2e_fail "Num Lock on: the blob is still left of the centre"
[ "$(outline_pixels "$E2E_WORK/numlock-on-after.png" 400 800)" -gt 50 ] || e2e_fail "Num Lock on: no blob right of the centre"
echo "PASS"
