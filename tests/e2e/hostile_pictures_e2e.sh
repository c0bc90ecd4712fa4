#!/usr/bin/env bash
# The game's pictures as a careless or hostile install may leave them. An icon
# far larger than an icon may be (sent to X as it is, it would end the game
# with an X error) is left out with one line, and the game plays on. Named pipes
# as the icon and the music are never waited on: no icon and no music, a line
# each. A damaged screen picture, or a pipe in its place, ends the game with one
# line naming it, its bytes escaped.
source "$(dirname "$0")/lib.sh"

[ -x "$GELMORA_BIN/Gelmora" ] || e2e_fail "no program at $GELMORA_BIN/Gelmora"
e2e_start_xvfb 800x600x24

# A copy of the program and its components, to spoil.
bin="$E2E_WORK/bin"
mkdir -p "$bin/components"
cp "$GELMORA_BIN/Gelmora" "$bin/"
cp -r "$GELMORA_BIN/components/pictures" "$GELMORA_BIN/components/sound" "$bin/components/"
pictures="$bin/components/pictures"

convert -size 2100x2100 xc:orange "$pictures/icon.png"
SDL_AUDIODRIVER=dummy "$bin/Gelmora" 2>"$E2E_WORK/icon.err" &
game=$!
e2e_on_exit "kill $game 2>/dev/null"
e2e_wait_game_window >/dev/null
sleep 1
kill -0 "$game" 2>/dev/null || e2e_fail "the game ended with a 2100 x 2100 icon: $(cat "$E2E_WORK/icon.err")"
grep -qx "Gelmora: no window icon: picture $pictures/icon.png: 2100 x 2100 pixels, larger than the 256 x 256 an icon may have" \
  "$E2E_WORK/icon.err" || e2e_fail "the oversized icon was not named: $(cat "$E2E_WORK/icon.err")"
e2e_press Escape
e2e_wait_exit "$game" 5
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Escape ended the game with $E2E_EXIT_STATUS: $(cat "$E2E_WORK/icon.err")"
echo "2100 x 2100 icon: left out with one line, the game played on"

rm "$pictures/icon.png" "$bin/components/sound/music.mp3"
mkfifo "$pictures/icon.png" "$bin/components/sound/music.mp3"
SDL_AUDIODRIVER=dummy "$bin/Gelmora" 2>"$E2E_WORK/pipes.err" &
game=$!
e2e_on_exit "kill $game 2>/dev/null"
e2e_wait_game_window 5 >/dev/null
sleep 0.5
grep -qx "Gelmora: no window icon: picture $pictures/icon.png: it is not a plain file" "$E2E_WORK/pipes.err" ||
  e2e_fail "the icon pipe was not named: $(cat "$E2E_WORK/pipes.err")"
grep -qx "Gelmora: no music: $bin/components/sound/music.mp3: it is not a plain file" "$E2E_WORK/pipes.err" ||
  e2e_fail "the music pipe was not named: $(cat "$E2E_WORK/pipes.err")"
e2e_press Escape
e2e_wait_exit "$game" 5
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Escape ended the game with $E2E_EXIT_STATUS: $(cat "$E2E_WORK/pipes.err")"
echo "pipes as icon and music: left out with a line each, the game played on"

# refused_title WHAT EXPECTED: the game, started with the title picture laid as
# the caller left it, ends with status 1 and exactly EXPECTED on stderr.
refused_title() {
  local status=0
  SDL_AUDIODRIVER=dummy timeout 10 "$bin/Gelmora" 2>"$E2E_WORK/title.err" || status=$?
  [ "$status" -eq 1 ] || e2e_fail "$1 ended the game with $status"
  [ "$(cat "$E2E_WORK/title.err")" = "$2" ] || e2e_fail "unclear message for $1: $(cat -v "$E2E_WORK/title.err")"
  echo "$1: $(cat "$E2E_WORK/title.err")"
}

rm "$pictures/title.png"
mkfifo "$pictures/title.png"
refused_title "a pipe as the title picture" "Gelmora: picture $pictures/title.png: it is not a plain file"

rm "$pictures/title.png"
printf 'BM\033]0;title\007 damaged' >"$pictures/title.png"
refused_title "a damaged title picture" \
  "Gelmora: picture $pictures/title.png: not a PNG file: it starts with \"BM\\x1b]0;ti\""
echo "PASS"
