#!/usr/bin/env bash
# The pause during play. P stops the play field and the sound under a still
# "Paused" sign and P again plays on. Another window taking the focus pauses
# the game too, in a window and scaled; with the focus back it stays paused
# until a key. Paused, the game sleeps: next to no CPU.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/disk_audio.sh"

game="$GELMORA_BIN/Gelmora"
[ -x "$game" ] || e2e_fail "no program at $game"
e2e_start_xvfb 800x600x24
# Scaled, on SDL's software renderer: in a sanitizer build Mesa's OpenGL driver
# leaves memory unreferenced at the end, which LeakSanitizer would report.
export SDL_RENDER_DRIVER=software

# The sign, where the 800 x 600 picture fills the screen: its dark plate above
# the word, and the light stroke of the P's stem.
plate_colour="20 32 40" plate_x=400 plate_y=262
letter_colour="70 170 220" letter_x=286 letter_y=300

# start_play NAME OPTION: starts the game (its sound into NAME.raw), gives its
# window the focus, as a window manager would, and starts a level with Enter.
# Sets pid, window and audio.
start_play() {
  audio="$E2E_WORK/$1.raw"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" "$game" "$2" >"$E2E_WORK/$1.out" 2>"$E2E_WORK/$1.err" &
  pid=$!
  e2e_on_exit "kill $pid 2>/dev/null"
  e2e_wait_game_window >/dev/null
  # The scaled window is made again for its renderer: the one to focus is the one that stays.
  sleep 0.5
  window=$(e2e_wait_game_window)
  xdotool windowfocus --sync "$window"
  sleep 0.3
  e2e_press Return
  sleep 0.5
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# Screenshots are taken as PPM: PNG would take seconds to compress the field's noise.

# expect_playing WHAT: the field moves (within a few seconds on a busy
# machine) and the sound is heard.
expect_playing() {
  local tries
  e2e_screenshot "$E2E_WORK/moving-1.ppm"
  for tries in $(seq 10); do
    sleep 0.3
    e2e_screenshot "$E2E_WORK/moving-2.ppm"
    [ "$(e2e_differing_pixels "$E2E_WORK/moving-1.ppm" "$E2E_WORK/moving-2.ppm")" != 0 ] && break
    [ "$tries" -lt 10 ] || e2e_fail "$1: the field stands still"
  done
  [ "$(e2e_listen "$audio" 0.5)" -gt 100 ] || e2e_fail "$1: no sound"
}

# shows_sign FILE: whether a screenshot shows the sign.
shows_sign() {
  e2e_same_colour "$(e2e_pixel "$1" $plate_x $plate_y)" "$plate_colour" 6 &&
    e2e_same_colour "$(e2e_pixel "$1" $letter_x $letter_y)" "$letter_colour" 6
}

# expect_paused WHAT: once the sign shows, over two seconds the screen does
# not change, the output is silence, and the game uses under 2.5% of a core (a
# game that played on would use about 5% in the optimised build, several times
# that in the sanitizer build).
expect_paused() {
  local tries from ticks differing loudest
  for tries in $(seq 20); do
    e2e_screenshot "$E2E_WORK/still-1.ppm"
    shows_sign "$E2E_WORK/still-1.ppm" && break
    [ "$tries" -lt 20 ] || e2e_fail "$1: no Paused sign"
    sleep 0.25
  done
  sleep 0.3  # the sound already on its way out plays
  from=$(e2e_audio_bytes "$audio")
  ticks=$(cpu_ticks)
  sleep 2
  e2e_screenshot "$E2E_WORK/still-2.ppm"
  ticks=$(($(cpu_ticks) - ticks))
  differing=$(e2e_differing_pixels "$E2E_WORK/still-1.ppm" "$E2E_WORK/still-2.ppm" 0)
  [ "$differing" = 0 ] || e2e_fail "$1: $differing pixels changed while paused"
  loudest=$(e2e_loudest "$audio" "$from" "$(e2e_audio_bytes "$audio")")
  [ "$loudest" = 0 ] || e2e_fail "$1: sound while paused (a sample of $loudest)"
  [ "$ticks" -le $(($(getconf CLK_TCK) / 20)) ] || e2e_fail "$1: $ticks clock ticks of CPU in 2 seconds paused"
}

end_game() {
  e2e_press Escape
  e2e_wait_exit "$pid" 5
  [ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Gelmora ended with status $E2E_EXIT_STATUS: $(cat "$E2E_WORK/$1.err")"
}

start_play p-key --window
expect_playing "before P"
e2e_press p
expect_paused "after P"
e2e_press p
expect_playing "after P again"
end_game p-key
echo "P pauses and P plays on"

for option in --window --scaled; do
  start_play "focus$option" "$option"
  expect_playing "$option, before the focus went"
  xmessage -geometry +0+0 elsewhere &
  other=$!
  e2e_on_exit "kill $other 2>/dev/null"
  xdotool windowfocus --sync "$(e2e_wait_window '^xmessage$')"
  expect_paused "$option, the focus on another window"
  xdotool windowfocus --sync "$window"
  expect_paused "$option, the focus back"
  e2e_press space
  expect_playing "$option, a key pressed"
  kill "$other"
  end_game "focus$option"
  echo "$option: the focus lost pauses, a key plays on once it is back"
done
echo "PASS"
