#!/usr/bin/env bash
# The how-to-play screen names the letter block's keys as the player's layout
# has them: on a French layout its top row reads A Z E, each cap the very
# glyph of the game's glyph sheet; switched back to US while the game runs, it
# reads Q W E again.
source "$(dirname "$0")/lib.sh"

game="$GELMORA_BIN/Gelmora"
glyphs="$GELMORA_BIN/components/pictures/keyglyphs.png"
[ -x "$game" ] || e2e_fail "no program at $game"

e2e_start_xvfb 800x600x24
setxkbmap fr || e2e_fail "setxkbmap cannot set the French layout"
SDL_AUDIODRIVER=dummy "$game" >"$E2E_WORK/game.out" 2>"$E2E_WORK/game.err" &
pid=$!
e2e_on_exit "kill $pid 2>/dev/null"
e2e_wait_game_window >/dev/null
# Keys reach the window under the pointer: there is no window manager.
xdotool mousemove 400 300
sleep 0.3
e2e_press shift 0.15

# The glyph sheet holds '!' to '`' in ASCII's order, 22 pixels apart, on idle
# caps in its top row and lit ones below; the top row's caps are centred on
# (276, 435), (303, 435) and (330, 435), the last lit.
glyph_column() { echo $(($(printf '%d' "'$1") - 0x21)); }

# cap_differs SHOT LETTER CAP: how many pixels of the top row's cap CAP (0 to 2)
# differ from LETTER's glyph.
cap_differs() {
  local shot=$1 letter=$2 cap=$3 row=0
  [ "$cap" -eq 2 ] && row=22
  convert "$glyphs" -crop "22x22+$(($(glyph_column "$letter") * 22))+$row" +repage "$E2E_WORK/glyph.png"
  convert "$shot" -crop "22x22+$((265 + cap * 27))+424" +repage "$E2E_WORK/cap.png"
  e2e_differing_pixels "$E2E_WORK/glyph.png" "$E2E_WORK/cap.png" 0
}

# expect_top_row NAME A B C: waits until the top row's caps show A, B and C.
expect_top_row() {
  local name=$1 tries cap letter wrong
  shift
  for tries in $(seq 20); do
    e2e_screenshot "$E2E_WORK/$name.png"
    wrong=""
    cap=0
    for letter in "$@"; do
      [ "$(cap_differs "$E2E_WORK/$name.png" "$letter" "$cap")" = 0 ] || wrong="$wrong $letter"
      cap=$((cap + 1))
    done
    [ -z "$wrong" ] && return 0
    sleep 0.1
  done
  cp "$E2E_WORK/$name.png" "${TMPDIR:-/tmp}/gelmora-e2e-$name.png" || true
  e2e_fail "$name: the top row's caps do not show$wrong"
}

expect_top_row french A Z E
setxkbmap us
expect_top_row us Q W E

e2e_press Escape
e2e_wait_exit "$pid" 10
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Gelmora exited with $E2E_EXIT_STATUS: $(cat "$E2E_WORK/game.err")"
echo "PASS"
