#!/usr/bin/env bash
# A storm of keyboard mapping changes from another client (a tool that types
# letters the layout lacks remaps a key for each one) does not hold the game
# up: while the storm goes on, Escape ends the game with status 0 and SIGTERM
# with 143, each well within its bound. (Rebuilding SDL's keymap for every
# notice, the game once answered neither for over ten seconds.)
source "$(dirname "$0")/lib.sh"

game="$GELMORA_BIN/Gelmora"
[ -x "$game" ] || e2e_fail "no program at $game"

e2e_start_xvfb 1024x768x24

# Changes the mapping of the last keycode back and forth until it is killed, a
# few thousand times a second: far more than the game once answered (it fetched
# the mapping anew for every notice) and within what even the sanitizer build
# reads.
start_storm() {
  python3 - <<'PY' &
import ctypes, time
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
d = x.XOpenDisplay(None)
first, last = ctypes.c_int(), ctypes.c_int()
x.XDisplayKeycodes(d, ctypes.byref(first), ctypes.byref(last))
keysyms = [(ctypes.c_ulong * 1)(0xffd6), (ctypes.c_ulong * 1)(0xffd7)]  # F25, F26
changes = 0
while True:
    x.XChangeKeyboardMapping(d, last.value, 1, keysyms[changes % 2], 1)
    changes += 1
    if changes % 100 == 0:
        x.XSync(d, 1)  # drop the storm's own notices
        time.sleep(0.02)  # about 5,000 changes a second, four notices each
PY
  storm=$!
  e2e_on_exit "kill $storm 2>/dev/null"
}

# storm WAY STATUS BOUND_MS: starts the game in a window, lets a storm rage for a
# second, ends the game by WAY (escape or a signal) and checks its status and
# that it ended within BOUND_MS of the key or signal, while the storm still raged.
storm() {
  local way=$1 status=$2 bound=$3 pid window start took
  SDL_AUDIODRIVER=dummy "$game" --window 2>"$E2E_WORK/game.err" &
  pid=$!
  e2e_on_exit "kill -9 $pid 2>/dev/null"
  window=$(e2e_wait_game_window)
  xdotool windowfocus --sync "$window"
  start_storm
  sleep 1
  case $way in
    escape) xdotool key Escape ;;
    *) kill -s "$way" "$pid" ;;
  esac
  # From the moment the key was handed to the server (xdotool itself is slowed
  # by the storm) or the signal sent.
  start=$(date +%s%N)
  e2e_wait_exit "$pid" 30
  took=$((($(date +%s%N) - start) / 1000000))
  kill -0 "$storm" 2>/dev/null || e2e_fail "$way: the storm ended before the game did"
  kill "$storm"
  wait "$storm" 2>/dev/null || true
  [ "$E2E_EXIT_STATUS" -eq "$status" ] ||
    e2e_fail "$way: exit status $E2E_EXIT_STATUS, expected $status: $(cat "$E2E_WORK/game.err")"
  [ "$took" -lt "$bound" ] || e2e_fail "$way: the game ended $took ms after it, in a storm (bound $bound ms)"
  echo "$way in a storm of mapping changes: ended in $took ms, status $status"
}

storm escape 0 3000
# A signal the game does not answer ends it anyway after two seconds: the bound
# lies below that.
storm TERM 143 1800
echo "PASS"
