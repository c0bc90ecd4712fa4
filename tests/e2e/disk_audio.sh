# Helpers for the end-to-end tests that listen to the game: source this file
# after lib.sh. SDL's disk audio driver writes the game's output in real time
# to a raw file (16-bit stereo at 44100 Hz), so the file's length dates what
# was heard when.

# e2e_audio_bytes FILE: how much output the game has written so far.
e2e_audio_bytes() { stat -c %s "$1"; }

# e2e_loudest FILE FROM TO: the largest sample, in magnitude, in the bytes FROM
# to TO of the output (0: silence, only zeros).
e2e_loudest() {
  python3 - "$@" <<'PY'
import array, sys
path, start, end = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
with open(path, "rb") as raw:
    raw.seek(start - start % 2)
    samples = array.array("h", raw.read(max(0, end - start) // 2 * 2))
print(max((abs(s) for s in samples), default=0))
PY
}

# e2e_listen FILE SECONDS: prints the loudest sample the game writes in the next SECONDS.
e2e_listen() {
  local from
  from=$(e2e_audio_bytes "$1")
  sleep "$2"
  e2e_loudest "$1" "$from" "$(e2e_audio_bytes "$1")"
}
