#!/usr/bin/env bash
# --scaled on a 1920 x 1080 screen: the game covers the screen at its own
# resolution, the title picture scaled to its full height (1440 x 1080, its
# shape kept) between black bars 240 pixels wide; no box, the screen's mode
# unchanged; Escape ends it with status 0. On the renderer SDL picks (OpenGL
# where Mesa is installed) and on its software renderer, the fallback.
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb 1920x1080x24

# check_screen RENDERER: prints the picture's difference from the expected one,
# or what is wrong with the screen, and fails.
check_screen() {
  local window x y width height difference bar brightest
  window=$(e2e_wait_game_window)
  read -r x y width height <<<"$(e2e_window_geometry "$window")"
  if [ "$x $y $width $height" != "0 0 1920 1080" ]; then
    echo "$1: window at $x,$y size ${width}x$height, expected the whole screen"
    return 1
  fi
  if [ -n "$(e2e_find_box Error)" ]; then echo "$1: the resolution box showed" && return 1; fi
  if [ "$(xdpyinfo | sed -n 's/ *dimensions: *\([0-9x]*\) pixels.*/\1/p')" != 1920x1080 ]; then
    echo "$1: the screen changed size" && return 1
  fi
  e2e_screenshot "$E2E_WORK/screen.png"
  difference=$(e2e_scaled_difference "$E2E_WORK/screen.png" 1440x1080+240+0 "$GELMORA_SOURCE/game/assets/title.png")
  if ! awk -v d="$difference" 'BEGIN {exit !(d != "" && d < 0.05)}'; then
    echo "$1: the middle of the screen is not the title scaled to 1440x1080 (RMSE $difference)" && return 1
  fi
  for bar in 240x1080+0+0 240x1080+1680+0; do
    brightest=$(convert "$E2E_WORK/screen.png" -crop "$bar" +repage -format '%[fx:int(255*maxima)]' info:)
    if [ "$brightest" -gt 2 ]; then
      echo "$1: the bar $bar is not black (a pixel at $brightest of 255)" && return 1
    fi
  done
  echo "RMSE $difference"
}

for renderer in picked software; do
  # In a sanitizer build, Mesa's OpenGL driver, unloaded at the end, leaves the
  # memory it kept unreferenced: leaks are looked for on the software renderer only.
  leaks=1
  if [ "$renderer" = software ]; then export SDL_RENDER_DRIVER=software; else unset SDL_RENDER_DRIVER; leaks=0; fi
  LSAN_OPTIONS="$LSAN_OPTIONS:detect_leaks=$leaks" SDL_AUDIODRIVER=dummy "$GELMORA_BIN/Gelmora" --scaled \
    2>"$E2E_WORK/stderr" &
  game=$!
  e2e_on_exit "kill $game 2>/dev/null"

  # SDL may make the window anew when its renderer needs another kind of window,
  # and a loaded machine draws late: the screen is looked at again until it is
  # right, for five seconds at most.
  e2e_wait_game_window >/dev/null
  right=0
  for _ in $(seq 25); do
    sleep 0.2
    if seen=$(check_screen "$renderer"); then right=1 && break; fi
  done
  [ "$right" -eq 1 ] || e2e_fail "$seen"

  e2e_press Escape 0.15
  e2e_wait_exit "$game" 5
  [ "$E2E_EXIT_STATUS" -eq 0 ] ||
    e2e_fail "$renderer: Gelmora exited with $E2E_EXIT_STATUS: $(cat "$E2E_WORK/stderr")"
  echo "$renderer renderer: the title at 1440x1080 between black bars ($seen)"
done
echo "PASS"
