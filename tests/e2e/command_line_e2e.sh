#!/usr/bin/env bash
# The game's command line is read before anything opens: --help prints the
# options on stdout and ends with status 0; a wrong command line is one line on
# stderr that names what is wrong, and status 2. No display is needed for either.
source "$(dirname "$0")/lib.sh"

game="$GELMORA_BIN/Gelmora"
[ -x "$game" ] || e2e_fail "no program at $game"

# ARGUMENTS | STATUS | what stdout holds | what the one line on stderr holds (empty: no stderr)
cases=(
  "--help|0|--window -w --scaled --marks --mute --help|"
  "--bogus|2||'--bogus'"
  "--window -x|2||'-x'"
  "--window --scaled|2||--window and --scaled"
)
for case in "${cases[@]}"; do
  IFS='|' read -r arguments expected stdout_holds stderr_holds <<<"$case"
  status=0
  # shellcheck disable=SC2086  # the arguments are split on purpose
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9999 "$game" $arguments >"$E2E_WORK/out" 2>"$E2E_WORK/err" ||
    status=$?
  [ "$status" -eq "$expected" ] || e2e_fail "Gelmora $arguments: status $status, expected $expected: $(cat "$E2E_WORK/err")"
  for word in $stdout_holds; do
    grep -q -- "$word" "$E2E_WORK/out" || e2e_fail "Gelmora $arguments: stdout does not mention $word"
  done
  if [ -z "$stderr_holds" ]; then
    [ ! -s "$E2E_WORK/err" ] || e2e_fail "Gelmora $arguments wrote on stderr: $(cat "$E2E_WORK/err")"
  else
    [ "$(wc -l <"$E2E_WORK/err")" -eq 1 ] && grep -qF -- "$stderr_holds" "$E2E_WORK/err" ||
      e2e_fail "Gelmora $arguments: expected one line naming $stderr_holds, got: $(cat "$E2E_WORK/err")"
  fi
done
echo "PASS"
