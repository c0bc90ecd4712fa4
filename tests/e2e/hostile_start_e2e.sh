#!/usr/bin/env bash
# The programs as an unkind launcher starts them, with no sound card and no map:
# with stderr closed (and stdin and stdout too) the game shows its window, plays
# and Escape ends it with status 0.
source "$(dirname "$0")/lib.sh"

[ -x "$GELMORA_BIN/Gelmora" ] || e2e_fail "no program at $GELMORA_BIN/Gelmora"
# A program folder of its own with no map in it, readable by anyone.
chmod 755 "$E2E_WORK"
mkdir -p "$E2E_WORK/bin"
cp "$GELMORA_BIN/Gelmora" "$GELMORA_BIN/Stepgrid" "$E2E_WORK/bin/"
cp -r "$GELMORA_BIN/components" "$E2E_WORK/bin/"
rm -rf "$E2E_WORK/bin/components/joystick"
game="$E2E_WORK/bin/Gelmora"
export SDL_AUDIODRIVER=no-such-driver

e2e_start_xvfb 800x600x24

# plays NAME PID: waits for the title, starts a level with Enter, checks that the
# window no longer shows the title, then ends the game with Escape and status 0.
plays() {
  local name=$1 pid=$2 window x y width height differing
  window=$(e2e_wait_window "v. 1.75")
  sleep 0.3
  read -r x y width height <<<"$(e2e_window_geometry "$window")"
  xdotool mousemove $((x + 400)) $((y + 300))
  e2e_press Return
  sleep 0.5
  e2e_screenshot "$E2E_WORK/screen.png"
  convert "$E2E_WORK/screen.png" -crop "800x600+$x+$y" +repage "$E2E_WORK/window.png"
  differing=$(e2e_differing_pixels "$E2E_WORK/window.png" "$GELMORA_SOURCE/game/assets/title.png")
  [ "$differing" -gt 1000 ] || e2e_fail "$name: Enter left the title on the window ($differing pixels differ)"
  e2e_press Escape 0.15
  e2e_wait_exit "$pid" 5
  [ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "$name: Gelmora ended with status $E2E_EXIT_STATUS"
  echo "$name: played and ended with status 0"
}

"$game" --window 2>&- &
plays "stderr closed" $!
"$game" --window <&- >&- 2>&- &
plays "stdin, stdout and stderr closed" $!

echo "PASS"
