#!/usr/bin/env bash
# M mutes the music and the effects, on the title and in play, and M again
# brings them back at once; --mute starts muted. The audio output runs on
# throughout: muted, it carries zeros.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/disk_audio.sh"

game="$GELMORA_BIN/Gelmora"
[ -x "$game" ] || e2e_fail "no program at $game"
e2e_start_xvfb 800x600x24

# start_game NAME [OPTION...]: starts the game, its sound into NAME.raw, and
# waits for the title. Sets pid and audio.
start_game() {
  local name=$1
  shift
  audio="$E2E_WORK/$name.raw"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" "$game" --window "$@" >"$E2E_WORK/$name.out" \
    2>"$E2E_WORK/$name.err" &
  pid=$!
  e2e_on_exit "kill $pid 2>/dev/null"
  e2e_wait_game_window >/dev/null
  # Keys reach the window under the pointer: there is no window manager.
  xdotool mousemove 400 300
  sleep 0.5
}

# press_m_and_listen WHAT heard|silent: presses M and listens for a second.
press_m_and_listen() {
  e2e_press m
  sleep 0.2  # what was on its way out plays
  local loudest
  loudest=$(e2e_listen "$audio" 1)
  case $2 in
    heard) [ "$loudest" -gt 100 ] || e2e_fail "$1: silence (the loudest sample $loudest)" ;;
    silent) [ "$loudest" = 0 ] || e2e_fail "$1: sound (a sample of $loudest)" ;;
  esac
}

end_game() {
  e2e_press Escape
  e2e_wait_exit "$pid" 5
  [ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Gelmora ended with status $E2E_EXIT_STATUS: $(cat "$E2E_WORK/$1.err")"
}

start_game keys
[ "$(e2e_listen "$audio" 0.5)" -gt 100 ] || e2e_fail "no music on the title"
press_m_and_listen "M on the title" silent
press_m_and_listen "M again on the title" heard
e2e_press Return
press_m_and_listen "M in play" silent
press_m_and_listen "M again in play" heard
end_game keys
echo "M mutes and brings the sound back, on the title and in play"

start_game option --mute
sleep 0.5
[ "$(e2e_listen "$audio" 1)" = 0 ] || e2e_fail "--mute: sound on the title"
press_m_and_listen "M after --mute" heard
end_game option
echo "--mute starts muted"
echo "PASS"
