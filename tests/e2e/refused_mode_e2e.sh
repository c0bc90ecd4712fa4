#!/usr/bin/env bash
# A display that cannot show 800 x 600 (Xvfb offers only its own 1024 x 768):
# the game says so in an "Error" box, Return answers it, and the title shows in
# the top-left corner of the unchanged desktop; Escape then ends the game.
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb 1024x768x24
SDL_AUDIODRIVER=dummy "$GELMORA_BIN/Gelmora" 2>"$E2E_WORK/stderr" &
game=$!
e2e_on_exit "kill $game 2>/dev/null"

box=$(e2e_wait_box Error) || e2e_fail "$(cat "$E2E_WORK/stderr")"
read -r x y width height <<<"$(e2e_window_geometry "$box")"
xdotool mousemove $((x + width / 2)) $((y + height / 2))
# No window manager gives the box the focus: give it by hand.
xdotool windowfocus "$box"
sleep 0.2
xdotool key Return

xdotool mousemove 400 300
for tries in $(seq 30); do
  e2e_screenshot "$E2E_WORK/screen.png"
  convert "$E2E_WORK/screen.png" -crop 800x600+0+0 +repage "$E2E_WORK/corner.png"
  differing=$(compare -metric AE -fuzz 3% "$E2E_WORK/corner.png" "$GELMORA_SOURCE/game/assets/title.png" null: 2>&1 || true)
  [ "${differing%%.*}" -eq 0 ] && break
  sleep 0.1
done
[ "${differing%%.*}" -eq 0 ] || e2e_fail "no title in the top-left corner after the box ($differing pixels differ)"
[ "$(xdpyinfo | sed -n 's/ *dimensions: *\([0-9x]*\) pixels.*/\1/p')" = 1024x768 ] || e2e_fail "the desktop changed size"

xdotool keydown Escape
sleep 0.15
xdotool keyup Escape
e2e_wait_exit "$game" 10
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Gelmora exited with $E2E_EXIT_STATUS: $(cat "$E2E_WORK/stderr")"
echo "PASS"
