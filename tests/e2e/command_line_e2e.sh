#!/usr/bin/env bash
# Both programs read their command line before anything opens: --help prints
# the usage on stdout and ends with status 0; a wrong command line is one line
# on stderr that names the program and what is wrong, and status 2. No display
# is needed for either.
source "$(dirname "$0")/lib.sh"

for program in Gelmora Stepgrid; do
  [ -x "$GELMORA_BIN/$program" ] || e2e_fail "no program at $GELMORA_BIN/$program"
done

# PROGRAM ARGUMENTS | STATUS | what stdout holds | what the one line on stderr holds (empty: no stderr)
cases=(
  "Gelmora --help|0|--window -w --scaled --marks --mute --record --replay --help|"
  "Gelmora --bogus|2||Gelmora: unknown option '--bogus'"
  "Gelmora --window -x|2||'-x'"
  "Gelmora --window --scaled|2||--window and --scaled"
  "Stepgrid --help|0|Usage: --help buttons.txt|"
  "Stepgrid --bogus|2||Stepgrid: unknown option '--bogus'"
  "Stepgrid --help -x|2||'-x'"
  "Stepgrid window|2||'window'"
)
for case in "${cases[@]}"; do
  IFS='|' read -r command expected stdout_holds stderr_holds <<<"$case"
  read -r program arguments <<<"$command"
  status=0
  # shellcheck disable=SC2086  # the arguments are split on purpose
  env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9999 "$GELMORA_BIN/$program" $arguments \
    >"$E2E_WORK/out" 2>"$E2E_WORK/err" || status=$?
  [ "$status" -eq "$expected" ] || e2e_fail "$command: status $status, expected $expected: $(cat "$E2E_WORK/err")"
  for word in $stdout_holds; do
    grep -q -- "$word" "$E2E_WORK/out" || e2e_fail "$command: stdout does not mention $word"
  done
  if [ -z "$stderr_holds" ]; then
    [ ! -s "$E2E_WORK/err" ] || e2e_fail "$command wrote on stderr: $(cat "$E2E_WORK/err")"
  else
    [ "$(wc -l <"$E2E_WORK/err")" -eq 1 ] && grep -qF -- "$stderr_holds" "$E2E_WORK/err" ||
      e2e_fail "$command: expected one line naming $stderr_holds, got: $(cat "$E2E_WORK/err")"
  fi
done
echo "PASS"
