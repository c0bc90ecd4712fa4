#!/usr/bin/env bash
# A game whose X server has stopped answering (the server stopped, every call
# to it waiting) still ends on a signal: a second SIGTERM ends it at once, and
# a single one within two seconds, with the status of the first signal.
source "$(dirname "$0")/lib.sh"

game="$GELMORA_BIN/Gelmora"
[ -x "$game" ] || e2e_fail "no program at $game"

e2e_start_xvfb 1024x768x24

# frozen SIGNALS...: starts the game in a window, stops the X server, sends the
# signals half a second apart and prints how long the game took to end.
frozen() {
  local pid start status signal
  SDL_AUDIODRIVER=dummy "$game" --window 2>"$E2E_WORK/game.err" &
  pid=$!
  e2e_on_exit "kill -9 $pid 2>/dev/null"
  e2e_wait_game_window >/dev/null
  sleep 0.3
  kill -STOP "$E2E_XVFB_PID"
  sleep 0.3  # the game is waiting on the server by now
  start=$(date +%s%N)
  for signal in "$@"; do
    kill -s "$signal" "$pid"
    sleep 0.5
  done
  e2e_wait_exit "$pid" 4
  kill -CONT "$E2E_XVFB_PID"
  status=$(kill -l "$1")
  [ "$E2E_EXIT_STATUS" -eq $((128 + status)) ] ||
    e2e_fail "$*: exit status $E2E_EXIT_STATUS, expected $((128 + status))"
  echo "$(( ($(date +%s%N) - start) / 1000000 ))"
}

took=$(frozen TERM TERM)
[ "$took" -lt 1500 ] || e2e_fail "two SIGTERMs ended a frozen game only after $took ms"
echo "two SIGTERMs to a game whose X server stopped: ended in $took ms, status 143"

took=$(frozen TERM)
[ "$took" -lt 3000 ] || e2e_fail "one SIGTERM ended a frozen game only after $took ms"
echo "one SIGTERM to a game whose X server stopped: ended in $took ms, status 143"
echo "PASS"
