#!/usr/bin/env bash
# cmake --install lays the game out as Debian lays out games, with menu entries
# that validate; the staged gelmora starts from there, with no build folder
# beside it, and shows the title; stepgrid saves the map into the player's
# XDG_CONFIG_HOME, and the staged game reads it from there.
#   GELMORA_BUILD  the build folder to install from
source "$(dirname "$0")/lib.sh"
: "${GELMORA_BUILD:?GELMORA_BUILD must name the build folder}"

stage="$E2E_WORK/stage"
DESTDIR="$stage" cmake --install "$GELMORA_BUILD" --prefix /usr >"$E2E_WORK/install.log" ||
  e2e_fail "cmake --install failed: $(cat "$E2E_WORK/install.log")"
usr="$stage/usr"
for file in games/gelmora games/stepgrid \
  share/games/gelmora/pictures/title.png share/games/gelmora/pictures/icon.png \
  share/games/gelmora/sound/music.mp3 share/games/gelmora/sound/pop1.wav \
  share/man/man6/gelmora.6.gz share/man/man6/stepgrid.6.gz share/doc/gelmora/copyright \
  share/doc/gelmora/changelog.gz \
  share/applications/io.github.gelmora.Gelmora.desktop share/applications/io.github.gelmora.Stepgrid.desktop \
  share/metainfo/io.github.gelmora.Gelmora.metainfo.xml \
  share/icons/hicolor/{32x32,64x64,128x128,256x256}/apps/{gelmora,stepgrid}.png; do
  [ -f "$usr/$file" ] || e2e_fail "not installed: /usr/$file"
done
[ -z "$(find "$usr" -name components)" ] || e2e_fail "a components/ folder was installed"
desktop-file-validate "$usr"/share/applications/*.desktop || e2e_fail "a .desktop file does not validate"
appstreamcli validate --no-net "$usr/share/metainfo/io.github.gelmora.Gelmora.metainfo.xml" >"$E2E_WORK/appstream.log" ||
  e2e_fail "the metainfo does not validate: $(cat "$E2E_WORK/appstream.log")"
man -l "$usr/share/man/man6/gelmora.6.gz" 2>&1 | grep -q "buttons.txt" || e2e_fail "man 6 gelmora does not say where the map is"

# The player's own folders, empty.
export HOME="$E2E_WORK/home" XDG_CONFIG_HOME="$E2E_WORK/config"
mkdir -p "$HOME"
map="$XDG_CONFIG_HOME/gelmora/buttons.txt"
e2e_start_xvfb 800x600x24

play_to_title() { # ERRORS: starts the staged game, checks the title, quits
  SDL_AUDIODRIVER=dummy "$usr/games/gelmora" >/dev/null 2>"$1" &
  local pid=$!
  e2e_on_exit "kill $pid 2>/dev/null"
  e2e_wait_game_window >/dev/null
  sleep 0.5
  e2e_screenshot "$E2E_WORK/screen.png"
  local differing
  differing=$(e2e_differing_pixels "$E2E_WORK/screen.png" "$usr/share/games/gelmora/pictures/title.png")
  [ "$differing" = "0" ] || e2e_fail "$differing pixels of the screen differ from the title picture"
  e2e_press Escape
  e2e_wait_exit "$pid" 2
  [ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "the staged game ended with status $E2E_EXIT_STATUS: $(cat "$1")"
}

play_to_title "$E2E_WORK/first.err"
grep -qF "no pad button map found at $map" "$E2E_WORK/first.err" ||
  e2e_fail "the game did not look for the map at $map: $(cat "$E2E_WORK/first.err")"

"$usr/games/stepgrid" >/dev/null 2>"$E2E_WORK/stepgrid.err" &
stepgrid_pid=$!
e2e_on_exit "kill $stepgrid_pid 2>/dev/null"
window=$(e2e_wait_window "^Stepgrid$")
sleep 0.3
xdotool mousemove --window "$window" 378 290 click 1 # Save And Exit
e2e_wait_exit "$stepgrid_pid" 5
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "stepgrid ended with status $E2E_EXIT_STATUS: $(cat "$E2E_WORK/stepgrid.err")"
[ -f "$map" ] || e2e_fail "stepgrid wrote no map at $map"

play_to_title "$E2E_WORK/second.err"
! grep -q "pad button map" "$E2E_WORK/second.err" || e2e_fail "the game did not read the saved map: $(cat "$E2E_WORK/second.err")"
echo "PASS"
