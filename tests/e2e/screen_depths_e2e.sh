#!/usr/bin/env bash
# Screens whose windows have no plain surface for SDL. On a 30-bit screen the
# game shows its title through SDL's renderer: in a window, scaled, and in the
# default start, where 1024 x 768 refuses 800 x 600, after the box, scaled to
# the whole screen. On an 8-bit screen nothing can show a picture: one line on
# stderr and status 1, never a window left black.
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb 1024x768x30
for option in --window --scaled default; do
  args=()
  [ "$option" = default ] || args=("$option")
  # Only OpenGL draws here. In a sanitizer build, Mesa's OpenGL driver, unloaded
  # at the end, leaves the memory it kept unreferenced: no leaks are looked for.
  LSAN_OPTIONS="$LSAN_OPTIONS:detect_leaks=0" SDL_AUDIODRIVER=dummy "$GELMORA_BIN/Gelmora" "${args[@]}" \
    2>"$E2E_WORK/stderr" &
  game=$!
  e2e_on_exit "kill $game 2>/dev/null"
  window=$(e2e_wait_game_window) || e2e_fail "$option: $(cat "$E2E_WORK/stderr")"
  area=1024x768+0+0
  case $option in
    --window)
      read -r x y width height <<<"$(e2e_window_geometry "$window")"
      area=${width}x$height+$x+$y
      [ "${width}x$height" = 800x600 ] || e2e_fail "$option: the window is ${width}x$height"
      ;;
    default) e2e_answer_box "$(e2e_wait_box Error)" ;;
  esac
  xdotool mousemove 1023 767
  e2e_wait_picture "$area" "$GELMORA_SOURCE/game/assets/title.png" ||
    e2e_fail "$option: no title at $area on the 30-bit screen (RMSE $E2E_DIFFERENCE)"
  echo "$option: the title at $area on the 30-bit screen (RMSE $E2E_DIFFERENCE)"
  xdotool windowfocus "$window" 2>/dev/null || true
  e2e_press Escape 0.15
  e2e_wait_exit "$game" 10
  [ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "$option: Gelmora exited with $E2E_EXIT_STATUS: $(cat "$E2E_WORK/stderr")"
done
kill "$E2E_XVFB_PID" && wait "$E2E_XVFB_PID" 2>/dev/null || true

e2e_start_xvfb 800x600x8
SDL_AUDIODRIVER=dummy "$GELMORA_BIN/Gelmora" 2>"$E2E_WORK/stderr" &
e2e_wait_exit $! 20
[ "$E2E_EXIT_STATUS" -eq 1 ] || e2e_fail "8 bits: exit status $E2E_EXIT_STATUS, expected 1"
[ "$(wc -l <"$E2E_WORK/stderr")" -eq 1 ] && grep -q '^Gelmora: nothing can show the game in its window: ' "$E2E_WORK/stderr" ||
  e2e_fail "8 bits: not the one line expected on stderr: $(cat "$E2E_WORK/stderr")"
echo "8 bits: $(cat "$E2E_WORK/stderr")"
echo "PASS"
