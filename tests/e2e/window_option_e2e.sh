#!/usr/bin/env bash
# --window (or -w) on a 1024 x 768 screen: the game plays in an ordinary
# 800 x 600 window that asks the window system for its frame, shows the title
# in it, never shows the "Error" box of a refused mode switch and leaves the
# screen as it was; Escape ends it with status 0.
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb 1024x768x24
# SDL states a window's frame only through an atom a window manager would have
# made; with no window manager here, the test makes it.
python3 - <<'PY'
import ctypes
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
x.XInternAtom(d, b"_MOTIF_WM_HINTS", 0)
x.XCloseDisplay(d)
PY

screen_size() { xdpyinfo | sed -n 's/ *dimensions: *\([0-9x]*\) pixels.*/\1/p'; }

for option in --window -w; do
  SDL_AUDIODRIVER=dummy "$GELMORA_BIN/Gelmora" "$option" 2>"$E2E_WORK/stderr" &
  game=$!
  e2e_on_exit "kill $game 2>/dev/null"
  window=$(e2e_wait_game_window)
  sleep 0.5  # a few ticks: the title has been presented, and a box would show by now
  read -r x y width height <<<"$(e2e_window_geometry "$window")"
  [ "$width $height" = "800 600" ] || e2e_fail "$option: the window is ${width}x$height, expected 800x600"
  # The hint's third number is the frame: 0 for the borderless window of the switched mode.
  decorations=$(xprop -id "$window" _MOTIF_WM_HINTS | awk -F'= ' '{split($2, v, ", "); print v[3]}')
  [ "$decorations" = 0x1 ] || e2e_fail "$option: the window asks for no frame ($(xprop -id "$window" _MOTIF_WM_HINTS))"
  [ -z "$(e2e_find_box Error)" ] || e2e_fail "$option: the resolution box showed"
  [ "$(screen_size)" = 1024x768 ] || e2e_fail "$option: the screen changed to $(screen_size)"

  e2e_screenshot "$E2E_WORK/screen.png"
  convert "$E2E_WORK/screen.png" -crop "800x600+$x+$y" +repage "$E2E_WORK/window.png"
  differing=$(e2e_differing_pixels "$E2E_WORK/window.png" "$GELMORA_SOURCE/game/assets/title.png")
  [ "$differing" = "0" ] || e2e_fail "$option: $differing pixels of the window differ from the title picture"

  xdotool mousemove $((x + 400)) $((y + 300))
  e2e_press Escape 0.15
  e2e_wait_exit "$game" 5
  [ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "$option: Gelmora exited with $E2E_EXIT_STATUS: $(cat "$E2E_WORK/stderr")"
  echo "$option: an 800x600 framed window at $x,$y with the title, no box, the screen unchanged"
done
echo "PASS"
