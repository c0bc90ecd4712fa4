#!/usr/bin/env bash
# A display that cannot show 800 x 600 (Xvfb offers only its own 1024 x 768):
# the game says so in an "Error" box, Return answers it, and the game goes on
# scaled to the unchanged desktop, the title filling the whole screen (800 x 600
# and 1024 x 768 have the same shape); Escape then ends the game.
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb 1024x768x24
SDL_AUDIODRIVER=dummy "$GELMORA_BIN/Gelmora" 2>"$E2E_WORK/stderr" &
game=$!
e2e_on_exit "kill $game 2>/dev/null"

box=$(e2e_wait_box Error) || e2e_fail "$(cat "$E2E_WORK/stderr")"
e2e_answer_box "$box"

xdotool mousemove 512 384
e2e_wait_picture 1024x768+0+0 "$GELMORA_SOURCE/game/assets/title.png" ||
  e2e_fail "the screen is not the title scaled to 1024x768 after the box (RMSE $E2E_DIFFERENCE)"
[ -z "$(e2e_find_box Error)" ] || e2e_fail "the box is still there"
[ "$(xdpyinfo | sed -n 's/ *dimensions: *\([0-9x]*\) pixels.*/\1/p')" = 1024x768 ] || e2e_fail "the desktop changed size"

e2e_press Escape 0.15
e2e_wait_exit "$game" 10
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Gelmora exited with $E2E_EXIT_STATUS: $(cat "$E2E_WORK/stderr")"
echo "PASS: the title scaled to 1024x768 after the box (RMSE $E2E_DIFFERENCE)"
