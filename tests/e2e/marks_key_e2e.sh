#!/usr/bin/env bash
# K turns the organisms' marks over while playing and the choice is kept in
# $XDG_CONFIG_HOME/gelmora/settings for the next start; a damaged settings file
# is one line on stderr (beside the pad map's own report) and the game plays on.
source "$(dirname "$0")/lib.sh"

game="$GELMORA_BIN/Gelmora"
[ -x "$game" ] || e2e_fail "no program at $game"
settings="$E2E_WORK/config/gelmora/settings"

# play_and_press_k [ARGUMENTS...]: starts a level, presses K once, quits.
play_and_press_k() {
  XDG_CONFIG_HOME="$E2E_WORK/config" SDL_AUDIODRIVER=dummy "$game" --window "$@" \
    >"$E2E_WORK/game.out" 2>"$E2E_WORK/game.err" &
  local pid=$!
  e2e_on_exit "kill $pid 2>/dev/null"
  e2e_wait_game_window >/dev/null
  sleep 0.3
  e2e_press Return
  sleep 0.3
  e2e_press k
  sleep 0.3
  e2e_press Escape
  e2e_wait_exit "$pid" 5
  [ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Gelmora ended with status $E2E_EXIT_STATUS: $(cat "$E2E_WORK/game.err")"
}

e2e_start_xvfb 800x600x24

# No settings file: the marks start off, K turns them on and says so in the file.
play_and_press_k
[ "$(cat "$settings")" = "marks=on" ] || e2e_fail "after K from off: $(cat "$settings" 2>&1)"
! grep -q settings "$E2E_WORK/game.err" || e2e_fail "stderr: $(cat "$E2E_WORK/game.err")"

# The next start reads marks=on; K turns them off.
play_and_press_k
[ "$(cat "$settings")" = "marks=off" ] || e2e_fail "after K from on: $(cat "$settings")"

# --marks turns them on for the run whatever the file says, so K turns them off.
play_and_press_k --marks
[ "$(cat "$settings")" = "marks=off" ] || e2e_fail "after K with --marks: $(cat "$settings")"

# A damaged file: one line naming it, the defaults, and K saves afresh.
printf 'marks=maybe\n' >"$settings"
play_and_press_k
[ "$(grep -c settings "$E2E_WORK/game.err")" -eq 1 ] && grep -qF "$settings line 1 gives marks 'maybe'" "$E2E_WORK/game.err" ||
  e2e_fail "a damaged file: expected one line naming it, got: $(cat "$E2E_WORK/game.err")"
[ "$(cat "$settings")" = "marks=on" ] || e2e_fail "after K from a damaged file: $(cat "$settings")"
echo "PASS"
