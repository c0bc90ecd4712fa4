#!/usr/bin/env bash
# The programs as an unkind launcher starts them, with no sound card and no map:
# with stderr closed (and stdin and stdout too) the game shows its window, plays
# and Escape ends it with status 0; with ALSA finding no card, only the game's
# own lines reach stderr; as a user with no HOME, no XDG_CONFIG_HOME
# and no password entry the game plays with the keyboard, saying once that there
# is no map, and Stepgrid opens and says in its box that it cannot save, the
# whole message even when the path holds an "@".
source "$(dirname "$0")/lib.sh"

[ -x "$GELMORA_BIN/Gelmora" ] || e2e_fail "no program at $GELMORA_BIN/Gelmora"
# A program folder of its own with no map in it, readable by the stranger below.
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
  window=$(e2e_wait_game_window)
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

# With no sound card ALSA's library has its own say as SDL looks for a device:
# only the game's own lines reach stderr.
SDL_AUDIODRIVER=alsa ALSA_CARD=no-such-card "$game" --window 2>"$E2E_WORK/nocard.err" &
plays "no sound card" $!
! grep '^ALSA lib' "$E2E_WORK/nocard.err" || e2e_fail "no sound card: ALSA's own messages on stderr"

# A user id that the password database does not know, with no home in the
# environment: only root can take one.
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the runs as a user with no password entry are left out"
  echo "PASS"
  exit 0
fi
# save_as_stranger ENV...: starts Stepgrid as the stranger with the environment
# changes given, clicks Save And Exit, and sets tool (its process) and box (the
# box that answers).
save_as_stranger() {
  setpriv --reuid=48213 --regid=48213 --clear-groups env "$@" \
    "$E2E_WORK/bin/Stepgrid" >"$E2E_WORK/stepgrid.out" 2>"$E2E_WORK/stepgrid.err" &
  tool=$!
  e2e_on_exit "kill $tool 2>/dev/null"
  local window
  window=$(e2e_wait_window "^Stepgrid$")
  sleep 0.3
  xdotool mousemove --window "$window" 378 290 click 1
  box=$(e2e_wait_window "^Save And Exit$")
  sleep 0.3
}

stranger=(setpriv --reuid=48213 --regid=48213 --clear-groups env -u HOME -u XDG_CONFIG_HOME)
"${stranger[@]}" "$game" --window 2>"$E2E_WORK/nohome.err" &
plays "no home" $!
grep -q "no home folder: the pad button map cannot be read" "$E2E_WORK/nohome.err" || e2e_fail "no home: nothing said of the map: $(cat "$E2E_WORK/nohome.err")"

save_as_stranger -u HOME -u XDG_CONFIG_HOME
kill -0 "$tool" 2>/dev/null || e2e_fail "no home: Stepgrid ended on Save And Exit: $(cat "$E2E_WORK/stepgrid.err")"
xdotool windowfocus --sync "$box" key Escape
sleep 0.3
kill -0 "$tool" 2>/dev/null || e2e_fail "no home: Stepgrid ended when its box closed"
echo "no home: Stepgrid opened and said it could not save"
kill "$tool" 2>/dev/null || true

# A config folder whose path holds an "@" and is a plain file: the box shows the
# whole message, not the few words before the "@" (FLTK's symbol mark).
printf 'x\n' >"$E2E_WORK/me@host"
save_as_stranger -u HOME XDG_CONFIG_HOME="$E2E_WORK/me@host"
read -r _ _ _ box_height <<<"$(e2e_window_geometry "$box")"
# The whole message takes six lines; cut at the "@" it would take two.
[ "$box_height" -ge 150 ] || e2e_fail "an @ in the path: the box is $box_height pixels tall, its text cut short"
echo "an @ in the path: the whole message shows"
echo "PASS"
