#!/usr/bin/env bash
# The game's own pictures and music reach the player: the music is heard within
# a second of start-up, and each screen a key leads to shows its picture.
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb 800x600x24
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$E2E_WORK/audio.raw"
pictures="$GELMORA_SOURCE/game/assets"

launched=$(date +%s.%N)
"$GELMORA_BIN/Gelmora" 2>"$E2E_WORK/stderr" &
game=$!
e2e_on_exit "kill $game 2>/dev/null"
window=$(e2e_wait_game_window)
# Keys reach the window under the pointer: there is no window manager.
xdotool mousemove 400 300

# Percentage of the screen's pixels that differ from a picture by more than a little.
differs_from() {
  local shot=$1 picture=$2 pixels
  pixels=$(compare -metric AE -fuzz 3% "$shot" "$picture" null: 2>&1 || true)
  echo $((${pixels%%.*} * 100 / (800 * 600)))
}

# expect_screen NAME PICTURE MAX_PERCENT: waits until the screen shows the picture.
expect_screen() {
  local name=$1 picture=$2 most=$3 percent=100 tries
  for tries in $(seq 20); do
    e2e_screenshot "$E2E_WORK/$name.png"
    percent=$(differs_from "$E2E_WORK/$name.png" "$pictures/$picture")
    [ "$percent" -le "$most" ] && return 0
    sleep 0.1
  done
  cp "$E2E_WORK/$name.png" "${TMPDIR:-/tmp}/gelmora-e2e-$name.png" || true
  e2e_fail "the $name screen differs from $picture in $percent% of its pixels"
}

press() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
}

expect_screen title title.png 0

# The disk driver writes in real time from the moment the audio opens: the
# file's length dates that moment, and the first sound in it is the music.
sleep 1
python3 - "$SDL_DISKAUDIOFILE" "$launched" <<'PY' || e2e_fail "no music within a second of start-up"
import struct, sys, time
data = open(sys.argv[1], "rb").read()
opened = time.time() - float(sys.argv[2]) - len(data) / 4 / 44100
frames = len(data) // 4
first = next((i for i in range(frames) if abs(struct.unpack_from("<h", data, 4 * i)[0]) > 100), None)
if first is None:
    sys.exit("no sound at all")
heard = opened + first / 44100
print(f"audio opened {opened:.2f} s after launch, music heard at {heard:.2f} s")
sys.exit(0 if heard < 1.0 else 1)
PY

press shift
expect_screen how-to-play howtoplay.png 0
press Return
# Organisms, the blob and the health bar lie over the play field's picture.
expect_screen play-field playfield.png 30

press Escape
e2e_wait_exit "$game" 10
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Gelmora exited with $E2E_EXIT_STATUS: $(cat "$E2E_WORK/stderr")"
echo "PASS"
