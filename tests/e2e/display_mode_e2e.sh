#!/usr/bin/env bash
# The game switches a 1024 x 768 desktop to 800 x 600 and gives it back on every
# way out: Escape, closing the window, a signal that ends it (SIGHUP, SIGINT,
# SIGQUIT, SIGTERM, SIGUSR1, SIGALRM), a crash signal sent by another process
# (SIGSEGV, SIGABRT), and another client killing its X connection (xkill) or
# destroying its window, each of which it reports in one line of its own with
# status 1. Xvfb has a single mode, so this runs a real Xorg server with the
# dummy video driver; where Xorg cannot start, the test is skipped (code 77).
source "$(dirname "$0")/lib.sh"

skip() {
  echo "SKIP: $*"
  exit 77
}

command -v Xorg >/dev/null || skip "Xorg is not installed (xserver-xorg-core)"
[ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] || skip "the dummy video driver is not installed"
[ "$(id -u)" -eq 0 ] || skip "Xorg with a private configuration needs root here"

mkdir -p "$E2E_WORK/xorg.conf.d"
cat >"$E2E_WORK/xorg.conf" <<'CONF'
Section "Monitor"
  Identifier "Monitor0"
  HorizSync 28.0-80.0
  VertRefresh 48.0-75.0
  Modeline "1024x768" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
  Modeline "800x600" 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
EndSection
Section "Device"
  Identifier "Card0"
  Driver "dummy"
  VideoRam 16384
EndSection
Section "Screen"
  Identifier "Screen0"
  Device "Card0"
  Monitor "Monitor0"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1024x768" "800x600"
    Virtual 1024 768
  EndSubSection
EndSection
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AllowMouseOpenFail" "true"
EndSection
CONF

xorg_pid=""
for n in $(seq 191 230); do
  [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] && continue
  Xorg ":$n" -config "$E2E_WORK/xorg.conf" -configdir "$E2E_WORK/xorg.conf.d" -noreset -nolisten tcp \
    -logfile "$E2E_WORK/xorg.log" >"$E2E_WORK/xorg.out" 2>&1 &
  xorg_pid=$!
  for tries in $(seq 50); do
    kill -0 "$xorg_pid" 2>/dev/null || break
    DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
    export DISPLAY=":$n"
    break
  fi
  kill "$xorg_pid" 2>/dev/null || true
  wait "$xorg_pid" 2>/dev/null || true
  xorg_pid=""
done
[ -n "$xorg_pid" ] || skip "Xorg would not start: $(grep -m1 '(EE)' "$E2E_WORK/xorg.log" "$E2E_WORK/xorg.out" 2>/dev/null)"
e2e_on_exit "kill $xorg_pid; wait $xorg_pid"

current_mode() { xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\).*/\1x\2/p'; }

wait_for_mode() {
  local wanted=$1 tries
  for tries in $(seq 100); do
    [ "$(current_mode)" = "$wanted" ] && return 0
    sleep 0.1
  done
  return 1
}

press() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
}

# Asks the window to close as a window manager's close button would.
close_window() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
d = x.XOpenDisplay(None)
window = int(sys.argv[1])
event = ClientMessage(type=33, window=window, message_type=x.XInternAtom(d, b"WM_PROTOCOLS", 0), format=32)
event.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, window, 0, 0, ctypes.byref(event))
x.XFlush(d)
PY
}

# Destroys the window from another client, as a buggy desktop tool might.
destroy_window() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
d = x.XOpenDisplay(None)
x.XDestroyWindow(d, int(sys.argv[1]))
x.XSync(d, 0)
PY
}

[ "$(current_mode)" = 1024x768 ] || e2e_fail "the desktop starts at $(current_mode), not 1024x768"

# run_and_end WAY EXPECTED_STATUS: starts the game, sees the switch, ends it that way.
run_and_end() {
  local way=$1 expected=$2 game window
  # With job control on, the game does not inherit an ignored SIGINT, as it
  # would as a plain background job of a script.
  set -m
  SDL_AUDIODRIVER=dummy "$GELMORA_BIN/Gelmora" 2>"$E2E_WORK/stderr-$way" &
  game=$!
  set +m
  window=$(e2e_wait_game_window)
  wait_for_mode 800x600 || e2e_fail "$way: the game did not switch to 800x600 (now $(current_mode))"
  xdotool mousemove 400 300
  sleep 0.3
  case $way in
    escape) press Escape ;;
    close) close_window "$window" ;;
    xkill) xdotool windowkill "$window" ;;
    destroy) destroy_window "$window" ;;
    *) kill -s "$way" "$game" ;;
  esac
  e2e_wait_exit "$game" 10
  [ "$E2E_EXIT_STATUS" -eq "$expected" ] ||
    e2e_fail "$way: exit status $E2E_EXIT_STATUS, expected $expected: $(cat "$E2E_WORK/stderr-$way")"
  wait_for_mode 1024x768 || e2e_fail "$way: the desktop stayed at $(current_mode)"
  echo "$way: switched to 800x600, back to 1024x768, exit status $E2E_EXIT_STATUS"
}

run_and_end escape 0
run_and_end close 0
# Xlib's own report of the lost connection or the refused request (several
# lines) gives way to the game's one line, which names the cause.
for way in xkill destroy; do
  run_and_end "$way" 1
  reports=$(grep -c -e '^Gelmora: lost the connection to the X server' \
    -e '^Gelmora: the X server refused a request: BadWindow' "$E2E_WORK/stderr-$way" || true)
  [ "$reports" -eq 1 ] || e2e_fail "$way: not one line of the game's own: $(cat "$E2E_WORK/stderr-$way")"
  ! grep -v '^Gelmora: ' "$E2E_WORK/stderr-$way" || e2e_fail "$way: lines not the game's own on stderr"
done
# A signal ends the game with the status a shell expects of it, 128 + its number.
for signal in HUP INT QUIT TERM USR1 ALRM SEGV ABRT; do
  run_and_end "$signal" $((128 + $(kill -l "$signal")))
done
echo "PASS"
