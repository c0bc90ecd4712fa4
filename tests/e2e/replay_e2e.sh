#!/usr/bin/env bash
# Every game is recorded: a game played in a window with a crawl and Escape is
# kept in the player's folder of recordings and, with --record, in the file
# asked for. --replay shows it at its own pace and ends by itself with status 0;
# Escape leaves a replay early; a replay whose stored state differs stops with
# status 1 naming the tick, and a damaged file is one line and status 2.
source "$(dirname "$0")/lib.sh"

game="$GELMORA_BIN/Gelmora"
export XDG_STATE_HOME="$E2E_WORK/state" SDL_AUDIODRIVER=dummy
e2e_start_xvfb 1024x768x24

# play: a game in a window, a level started and a crawl right, then Escape.
"$game" --window --record "$E2E_WORK/played.gelmora-replay" 2>"$E2E_WORK/play.err" &
pid=$!
e2e_on_exit "kill $pid 2>/dev/null"
e2e_wait_game_window >/dev/null
sleep 0.3
e2e_press Return
sleep 0.3
e2e_press d 1
e2e_press Escape
e2e_wait_exit "$pid" 5
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "the game ended with $E2E_EXIT_STATUS: $(cat "$E2E_WORK/play.err")"
[ -s "$E2E_WORK/played.gelmora-replay" ] || e2e_fail "--record wrote nothing"
kept=("$E2E_WORK"/state/gelmora/replays/*.gelmora-replay)
[ "${#kept[@]}" -eq 1 ] && [ -f "${kept[0]}" ] || e2e_fail "the player's folder holds ${kept[*]}"
cmp -s "${kept[0]}" "$E2E_WORK/played.gelmora-replay" || e2e_fail "the kept recording differs from --record's"
echo "played and recorded: $(stat -c %s "${kept[0]}") bytes"

# watch it: the headless game agrees with it, and the window shows it to its end.
"$GELMORA_BIN/gelmora-sim" --replay "$E2E_WORK/played.gelmora-replay" --fields blobX >"$E2E_WORK/sim.out" ||
  e2e_fail "gelmora-sim departs from the game's own recording"
blob_x=$(tail -1 "$E2E_WORK/sim.out" | sed 's/.*"blobX":\([0-9]*\).*/\1/')
[ "$blob_x" -gt 400 ] || e2e_fail "the recording has no crawl: $(tail -1 "$E2E_WORK/sim.out")"
start=$(date +%s%N)
"$game" --window --replay "$E2E_WORK/played.gelmora-replay" 2>"$E2E_WORK/watch.err" &
pid=$!
e2e_on_exit "kill $pid 2>/dev/null"
e2e_wait_exit "$pid" 20
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "the replay ended with $E2E_EXIT_STATUS: $(cat "$E2E_WORK/watch.err")"
watched=$(( ($(date +%s%N) - start) / 1000000 ))
ticks=$(wc -l <"$E2E_WORK/sim.out")
[ "$watched" -ge $((ticks * 25 * 8 / 10)) ] || e2e_fail "$ticks ticks shown in $watched ms: not at the game's pace"
[ "$(ls "$E2E_WORK"/state/gelmora/replays | wc -l)" -eq 1 ] || e2e_fail "watching a replay recorded it"
echo "watched: $ticks ticks in $watched ms, status 0, nothing recorded"

# Escape leaves a replay early.
"$game" --window --replay "$E2E_WORK/played.gelmora-replay" 2>"$E2E_WORK/leave.err" &
pid=$!
e2e_on_exit "kill $pid 2>/dev/null"
e2e_wait_game_window >/dev/null
e2e_press Escape
e2e_wait_exit "$pid" 3
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Escape in a replay ended with $E2E_EXIT_STATUS"

# A stored hash that differs: status 1 at its tick. The file's last 12 bytes are
# the hash after its last tick.
python3 - "$E2E_WORK/played.gelmora-replay" "$E2E_WORK/departs.gelmora-replay" <<'PY'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
data[-1] ^= 1
open(sys.argv[2], "wb").write(data)
PY
last_tick=$ticks
"$game" --window --replay "$E2E_WORK/departs.gelmora-replay" 2>"$E2E_WORK/departs.err" &
pid=$!
e2e_on_exit "kill $pid 2>/dev/null"
e2e_wait_exit "$pid" 20
[ "$E2E_EXIT_STATUS" -eq 1 ] || e2e_fail "a departing replay ended with $E2E_EXIT_STATUS"
grep -qx "Gelmora: replay departs at tick $last_tick from $E2E_WORK/departs.gelmora-replay" "$E2E_WORK/departs.err" ||
  e2e_fail "the departure was said as: $(cat "$E2E_WORK/departs.err")"

# A damaged file: one line naming it, status 2, no window.
head -c 40 "$E2E_WORK/played.gelmora-replay" >"$E2E_WORK/cut.gelmora-replay"
status=0
"$game" --window --replay "$E2E_WORK/cut.gelmora-replay" 2>"$E2E_WORK/cut.err" || status=$?
[ "$status" -eq 2 ] || e2e_fail "a damaged replay ended with $status"
[ "$(cat "$E2E_WORK/cut.err")" = "Gelmora: cannot play the replay $E2E_WORK/cut.gelmora-replay: it is cut short" ] ||
  e2e_fail "a damaged replay was said as: $(cat "$E2E_WORK/cut.err")"
echo "PASS"
