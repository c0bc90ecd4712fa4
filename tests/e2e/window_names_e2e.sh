#!/usr/bin/env bash
# Both programs name their windows to the window system: the game's title is
# "Gelmora" and its version, Stepgrid's stays "Stepgrid"; each window's class
# is the StartupWMClass of its program's menu entry (gelmora, stepgrid), which
# is how docks and task lists give the window the entry's icon.
source "$(dirname "$0")/lib.sh"

[ -x "$GELMORA_BIN/Gelmora" ] || e2e_fail "no program at $GELMORA_BIN/Gelmora"
[ -x "$GELMORA_BIN/Stepgrid" ] || e2e_fail "no program at $GELMORA_BIN/Stepgrid"

# startup_class DESKTOP_FILE: the StartupWMClass of a menu entry.
startup_class() { sed -n 's/^StartupWMClass=//p' "$GELMORA_SOURCE/packaging/$1"; }

# expect_names WINDOW PROGRAM TITLE CLASS: the window's title, in the old and
# the UTF-8 property, and the instance part of its WM_CLASS.
expect_names() {
  local window=$1 program=$2 title=$3 class=$4 property said
  for property in WM_NAME _NET_WM_NAME; do
    said=$(xprop -id "$window" -notype "$property")
    [ "$said" = "$property = \"$title\"" ] || e2e_fail "$program's window: $said, expected \"$title\""
  done
  said=$(xprop -id "$window" -notype WM_CLASS)
  [[ "$said" == "WM_CLASS = \"$class\", "* ]] || e2e_fail "$program's window: $said, expected the class \"$class\""
}

game_class=$(startup_class io.github.gelmora.Gelmora.desktop)
stepgrid_class=$(startup_class io.github.gelmora.Stepgrid.desktop)
[ "$game_class" = gelmora ] || e2e_fail "the game's menu entry gives StartupWMClass '$game_class'"
[ "$stepgrid_class" = stepgrid ] || e2e_fail "Stepgrid's menu entry gives StartupWMClass '$stepgrid_class'"
version=$(sed -n 's/^project(Gelmora VERSION \([0-9]*\.[0-9]*\).*/\1/p' "$GELMORA_SOURCE/CMakeLists.txt")

e2e_start_xvfb 800x600x24

# The program file is bin/Gelmora; its window is not named after it.
SDL_AUDIODRIVER=dummy "$GELMORA_BIN/Gelmora" >/dev/null 2>"$E2E_WORK/game.err" &
game_pid=$!
e2e_on_exit "kill $game_pid 2>/dev/null"
window=$(e2e_wait_game_window)
expect_names "$window" Gelmora "Gelmora $version" "$game_class"
said=$(xprop -id "$window" -notype WM_CLASS)
[ "$said" = "WM_CLASS = \"$game_class\", \"$game_class\"" ] || e2e_fail "the game's window: $said"
e2e_press Escape
e2e_wait_exit "$game_pid" 2
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "the game ended with status $E2E_EXIT_STATUS: $(cat "$E2E_WORK/game.err")"

"$GELMORA_BIN/Stepgrid" >/dev/null 2>"$E2E_WORK/stepgrid.err" &
stepgrid_pid=$!
e2e_on_exit "kill $stepgrid_pid 2>/dev/null"
window=$(e2e_wait_window "^Stepgrid$")
expect_names "$window" Stepgrid Stepgrid "$stepgrid_class"
echo "PASS"
