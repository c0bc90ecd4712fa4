#!/usr/bin/env bash
# The letter block steers without Num Lock (Xvfb starts with it off): D held
# crawls the blob right, E + C held eat to the right. Enter and Escape are
# pressed and let go at once, most often between two ticks, and still count:
# Enter starts the level, Escape ends the game.
source "$(dirname "$0")/lib.sh"

game="$GELMORA_BIN/Gelmora"
[ -x "$game" ] || e2e_fail "no program at $game"

# blob_centre FILE: prints "X Y", the centre of the box round the blob's light
# outline (70, 170, 220) below the health bar.
blob_centre() {
  convert "$1" -crop 800x560+0+40 +repage -fill black +opaque '#46AADC' -format '%@' info: |
    awk -F'[x+]' '$1 > 20 && $2 > 20 { printf "%d %d\n", $3 + $1 / 2, $4 + $2 / 2 + 40 }'
}

# moved BEFORE AFTER: prints how far the blob went between two screenshots, "DX DY".
moved() {
  local x0 y0 x1 y1
  read -r x0 y0 <<<"$(blob_centre "$1")"
  read -r x1 y1 <<<"$(blob_centre "$2")"
  [ -n "$x0" ] && [ -n "$x1" ] || e2e_fail "no blob in $1 or $2"
  echo "$((x1 - x0)) $((y1 - y0))"
}

e2e_start_xvfb 800x600x24
SDL_AUDIODRIVER=dummy "$game" >"$E2E_WORK/game.out" 2>"$E2E_WORK/game.err" &
pid=$!
e2e_on_exit "kill $pid 2>/dev/null"
e2e_wait_game_window >/dev/null
sleep 0.3
xdotool keydown Return keyup Return
sleep 0.3
e2e_screenshot "$E2E_WORK/start.png"

xdotool keydown d
sleep 0.5
xdotool keyup d
sleep 0.1
e2e_screenshot "$E2E_WORK/crawled.png"
read -r dx dy <<<"$(moved "$E2E_WORK/start.png" "$E2E_WORK/crawled.png")"
[ "$dx" -gt 30 ] && [ "${dy#-}" -le 10 ] || e2e_fail "D: the blob went $dx, $dy rather than right"

# Held past an eat's fifth tick, the eat runs to its end by itself.
xdotool keydown e keydown c
sleep 0.3
xdotool keyup e keyup c
sleep 0.7
e2e_screenshot "$E2E_WORK/ate.png"
read -r dx dy <<<"$(moved "$E2E_WORK/crawled.png" "$E2E_WORK/ate.png")"
[ "$dx" -gt 40 ] && [ "${dy#-}" -le 10 ] || e2e_fail "E + C: the blob went $dx, $dy rather than right"

xdotool keydown Escape keyup Escape
e2e_wait_exit "$pid" 2
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Gelmora ended with status $E2E_EXIT_STATUS: $(cat "$E2E_WORK/game.err")"
echo "PASS"
