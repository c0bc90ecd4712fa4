#!/usr/bin/env bash
# The real game opens its 800 x 600 window at the screen's corner showing the
# title picture, and Escape ends it at once with status 0. Without a display, or
# without its pictures and sounds, it says so in one line and fails.
source "$(dirname "$0")/lib.sh"

game="$GELMORA_BIN/Gelmora"
title="$GELMORA_BIN/components/pictures/title.png"
[ -x "$game" ] || e2e_fail "no program at $game"

# No display to open: one line on stderr, a non-zero status.
status=0
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9999 "$game" >"$E2E_WORK/nodisplay.out" 2>"$E2E_WORK/nodisplay.err" || status=$?
[ "$status" -ne 0 ] || e2e_fail "Gelmora without a display exited with status 0"
[ "$(wc -l <"$E2E_WORK/nodisplay.err")" -eq 1 ] || e2e_fail "expected one line on stderr, got: $(cat "$E2E_WORK/nodisplay.err")"
grep -q "cannot open the display" "$E2E_WORK/nodisplay.err" || e2e_fail "unclear message: $(cat "$E2E_WORK/nodisplay.err")"

e2e_start_xvfb 800x600x24

# A copy of the program with no components beside it: the missing folder is named.
mkdir "$E2E_WORK/bare"
cp "$game" "$E2E_WORK/bare/Gelmora"
status=0
SDL_AUDIODRIVER=dummy timeout 10 "$E2E_WORK/bare/Gelmora" 2>"$E2E_WORK/bare.err" || status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || e2e_fail "Gelmora without its pictures ended with status $status"
[ "$(wc -l <"$E2E_WORK/bare.err")" -eq 1 ] && grep -q "$E2E_WORK/bare/components" "$E2E_WORK/bare.err" ||
  e2e_fail "expected one line naming the missing folder, got: $(cat "$E2E_WORK/bare.err")"

# The game itself.
SDL_AUDIODRIVER=dummy "$game" >"$E2E_WORK/game.out" 2>"$E2E_WORK/game.err" &
game_pid=$!
e2e_on_exit "kill $game_pid 2>/dev/null"

window=$(e2e_wait_game_window)
sleep 0.5  # a few ticks: the title has been presented
read -r x y width height <<<"$(e2e_window_geometry "$window")"
[ "$x $y $width $height" = "0 0 800 600" ] || e2e_fail "window at $x,$y size ${width}x$height, expected 0,0 800x600"

e2e_screenshot "$E2E_WORK/screen.png"
differing=$(e2e_differing_pixels "$E2E_WORK/screen.png" "$title")
[ "$differing" = "0" ] || e2e_fail "$differing pixels of the screen differ from the title picture"
shown=$(e2e_pixel "$E2E_WORK/screen.png" 400 300)
expected=$(e2e_pixel "$title" 400 300)
e2e_same_colour "$shown" "$expected" || e2e_fail "the screen's centre shows $shown, the title picture has $expected"

e2e_press Escape
e2e_wait_exit "$game_pid" 1
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Escape ended Gelmora with status $E2E_EXIT_STATUS: $(cat "$E2E_WORK/game.err")"
echo "PASS"
