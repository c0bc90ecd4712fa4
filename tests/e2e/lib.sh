# Helpers for the end-to-end tests: source this file from a *_e2e.sh script.
# The real programs run on a private Xvfb screen; xdotool presses keys and finds
# windows, ImageMagick takes screenshots and reads pixels.
#   GELMORA_BIN     the build's bin folder (Gelmora, Stepgrid, components/)
#   GELMORA_SOURCE  the source tree
set -euo pipefail

: "${GELMORA_BIN:?GELMORA_BIN must name the bin folder of the build}"
: "${GELMORA_SOURCE:?GELMORA_SOURCE must name the source tree}"

E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/gelmora-e2e-XXXXXX")
# In a sanitizer build, LeakSanitizer would blame the libraries that SDL and FLTK
# load (D-Bus, fontconfig) for what they keep until the process ends.
printf 'leak:libfontconfig.so\nleak:libdbus-1.so\n' >"$E2E_WORK/lsan.supp"
export LSAN_OPTIONS="suppressions=$E2E_WORK/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
E2E_XVFB_PID=""
E2E_CLEANUPS=()

# Registers a command to run when the script ends, before Xvfb stops.
e2e_on_exit() { E2E_CLEANUPS+=("$*"); }

e2e_cleanup() {
  local i
  for ((i = ${#E2E_CLEANUPS[@]} - 1; i >= 0; i--)); do eval "${E2E_CLEANUPS[i]}" || true; done
  if [ -n "$E2E_XVFB_PID" ]; then
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
  fi
  rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# e2e_start_xvfb [WIDTHxHEIGHTxDEPTH]: starts Xvfb on a free display number and
# exports DISPLAY. The server stops when the script ends.
e2e_start_xvfb() {
  local screen=${1:-800x600x24} n
  for n in $(seq 90 190); do
    [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] && continue
    Xvfb ":$n" -screen 0 "$screen" -nolisten tcp -noreset >"$E2E_WORK/xvfb-$n.log" 2>&1 &
    E2E_XVFB_PID=$!
    local tries
    for tries in $(seq 50); do
      if ! kill -0 "$E2E_XVFB_PID" 2>/dev/null; then break; fi
      if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
    E2E_XVFB_PID=""
  done
  e2e_fail "could not start Xvfb"
}

# e2e_wait_window NAME [SECONDS]: prints the id of the first visible window whose
# name matches NAME, waiting for it up to SECONDS (default 10).
e2e_wait_window() {
  local name=$1 seconds=${2:-10} id tries
  for tries in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "no window named '$name' after ${seconds}s"
}

# e2e_wait_game_window [SECONDS]: prints the id of the game's window, titled with
# the game's name and its version, waiting for it up to SECONDS (default 10).
e2e_wait_game_window() { e2e_wait_window "^Gelmora [0-9]" "$@"; }

# e2e_wait_box TITLE [SECONDS]: prints the id of the message box titled TITLE,
# waiting for it up to SECONDS (default 10). SDL names its boxes in UTF-8 only,
# which this xdotool cannot match: they are found in the window tree instead.
e2e_wait_box() {
  local title=$1 seconds=${2:-10} box tries
  for tries in $(seq $((seconds * 10))); do
    box=$(e2e_find_box "$title")
    if [ -n "$box" ]; then
      echo "$box"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "no \"$title\" box after ${seconds}s"
}

# e2e_find_box TITLE: prints the id of the message box titled TITLE, if one shows.
e2e_find_box() { xwininfo -root -tree | awk -v name="\"$1\":" '$2 == name { print $1; exit }'; }

# e2e_window_geometry ID: prints "X Y WIDTH HEIGHT" of a window.
e2e_window_geometry() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  echo "$X $Y $WIDTH $HEIGHT"
}

# e2e_screenshot FILE: saves the whole screen as a PNG.
e2e_screenshot() { import -window root "$1"; }

# e2e_pixel FILE X Y: prints the pixel's colour as "R G B", 0 to 255 each.
e2e_pixel() {
  convert "$1" -depth 8 -crop "1x1+$2+$3" +repage -format '%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]\n' info:
}

# e2e_differing_pixels A B [FUZZ]: prints how many pixels of two same-sized
# pictures differ by more than FUZZ (default 1%).
e2e_differing_pixels() {
  compare -metric AE -fuzz "${3:-1%}" "$1" "$2" null: 2>&1 || true
}

# e2e_scaled_difference SCREENSHOT AREA PICTURE: prints the root mean square
# difference (0 to 1) between the screenshot's AREA (WIDTHxHEIGHT+X+Y) and
# PICTURE resized to the area's size. A renderer's plain scaling and
# ImageMagick's smoothed one differ at every edge of the picture: the same
# picture gives about 0.03, the picture stretched to another shape 0.2.
e2e_scaled_difference() {
  local size=${2%%+*}
  convert "$1" -crop "$2" +repage "$E2E_WORK/area.png"
  convert "$3" -resize "$size!" "$E2E_WORK/area-expected.png"
  compare -metric RMSE "$E2E_WORK/area.png" "$E2E_WORK/area-expected.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p' || true
}

# e2e_wait_picture AREA PICTURE: true once the screen's AREA (WIDTHxHEIGHT+X+Y)
# shows PICTURE scaled to it (a difference under 0.05), looked at again for ten
# seconds at most, as a loaded machine draws late. E2E_DIFFERENCE holds the
# last difference seen.
e2e_wait_picture() {
  local tries
  for tries in $(seq 50); do
    e2e_screenshot "$E2E_WORK/screen.png"
    E2E_DIFFERENCE=$(e2e_scaled_difference "$E2E_WORK/screen.png" "$1" "$2")
    awk -v d="$E2E_DIFFERENCE" 'BEGIN {exit !(d != "" && d < 0.05)}' && return 0
    sleep 0.2
  done
  return 1
}

# e2e_answer_box ID: presses Return on a message box, as a player answers it.
# No window manager gives the box the focus: it is given by hand.
e2e_answer_box() {
  local x y width height
  read -r x y width height <<<"$(e2e_window_geometry "$1")"
  xdotool mousemove $((x + width / 2)) $((y + height / 2))
  xdotool windowfocus "$1"
  sleep 0.2
  xdotool key Return
}

# e2e_same_colour "R G B" "R G B" [TOLERANCE]: true when no channel differs by more than TOLERANCE (default 2).
e2e_same_colour() {
  local tolerance=${3:-2} a b i
  read -r -a a <<<"$1"
  read -r -a b <<<"$2"
  for i in 0 1 2; do
    local d=$((a[i] - b[i]))
    [ "${d#-}" -le "$tolerance" ] || return 1
  done
}

# e2e_press KEY [SECONDS]: holds a key (an xdotool key name or keycode) for SECONDS
# (default 0.1) on the focused window, as a player presses it.
e2e_press() {
  xdotool keydown "$1"
  sleep "${2:-0.1}"
  xdotool keyup "$1"
}

# e2e_wait_exit PID SECONDS: waits for a background job of this script to end and
# sets E2E_EXIT_STATUS to its exit status; fails (killing it) when it is still
# running after SECONDS. Call it directly, not inside $(...).
e2e_wait_exit() {
  local pid=$1 seconds=$2 tries
  for tries in $(seq $((seconds * 20))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      E2E_EXIT_STATUS=0
      wait "$pid" || E2E_EXIT_STATUS=$?
      return 0
    fi
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  e2e_fail "process $pid still running after ${seconds}s"
}
