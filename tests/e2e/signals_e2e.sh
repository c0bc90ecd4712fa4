#!/usr/bin/env bash
# Signals that end the game end it through its normal shut-down, with the exit
# status a shell expects of them (128 + the signal's number), even while a
# message box waits for an answer: the box goes with the game. SIGPIPE does not
# end it: a closed stderr only loses the game's messages. (The display given
# back after a signal while playing is shown by display_mode_e2e.sh.)
source "$(dirname "$0")/lib.sh"

game="$GELMORA_BIN/Gelmora"
[ -x "$game" ] || e2e_fail "no program at $game"

# Xvfb offers only its own 1024 x 768, so the game's switch to 800 x 600 is
# refused and it shows its "Error" box.
e2e_start_xvfb 1024x768x24

# signal_the_box SIGNAL TARGET: sends SIGNAL while the "Error" box is open, to
# the game alone or to its whole process group, as a terminal does.
signal_the_box() {
  local signal=$1 target=$2 pid status
  set -m # the game leads a process group of its own
  SDL_AUDIODRIVER=dummy "$game" 2>"$E2E_WORK/box-$signal.err" &
  pid=$!
  set +m
  e2e_on_exit "kill $pid 2>/dev/null"
  e2e_wait_box Error >/dev/null || e2e_fail "$(cat "$E2E_WORK/box-$signal.err")"
  sleep 0.3
  case $target in
    game) kill -s "$signal" "$pid" ;;
    group) kill -s "$signal" -- "-$pid" ;;
  esac
  e2e_wait_exit "$pid" 5
  status=$(kill -l "$signal")
  [ "$E2E_EXIT_STATUS" -eq $((128 + status)) ] ||
    e2e_fail "SIG$signal to the $target with the box open: exit status $E2E_EXIT_STATUS: $(cat "$E2E_WORK/box-$signal.err")"
  sleep 0.2
  [ -z "$(e2e_find_box Error)" ] || e2e_fail "SIG$signal to the $target: the box is still open"
  echo "SIG$signal to the $target with the box open: box gone, exit status $E2E_EXIT_STATUS"
}

signal_the_box TERM game
signal_the_box HUP game
signal_the_box INT group

# Nobody reads the game's stderr, and its first message (no sound, as the audio
# driver named does not exist) goes there; it plays on until a signal ends it.
python3 - "$game" "$E2E_WORK/unread" <<'PY' &
import os, subprocess, sys
env = dict(os.environ, SDL_AUDIODRIVER="no-such-driver")
game = subprocess.Popen([sys.argv[1]], stderr=subprocess.PIPE, env=env)
game.stderr.close()
with open(sys.argv[2] + ".pid", "w") as out:
    out.write(str(game.pid))
status = game.wait()
with open(sys.argv[2] + ".status", "w") as out:
    out.write(str(128 - status if status < 0 else status))
PY
runner=$!
e2e_on_exit "kill $runner 2>/dev/null"
e2e_wait_box Error >/dev/null
sleep 0.5
pid=$(cat "$E2E_WORK/unread.pid")
kill -0 "$pid" 2>/dev/null || e2e_fail "the game ended when its stderr was closed (status $(cat "$E2E_WORK/unread.status"))"
kill -s USR1 "$pid"
e2e_wait_exit "$runner" 5
[ "$(cat "$E2E_WORK/unread.status")" -eq $((128 + $(kill -l USR1))) ] ||
  e2e_fail "SIGUSR1 with stderr closed: exit status $(cat "$E2E_WORK/unread.status")"
echo "stderr closed: the game played on; SIGUSR1 then ended it with $(cat "$E2E_WORK/unread.status")"
echo "PASS"
