#!/usr/bin/env bash
# The committed pictures and sounds are what the generator makes now, and have
# the form the game needs: 800 x 600 screens, the key glyph sheet, a 32 x 32
# window icon, the menu icons at their sizes, 16-bit mono wave effects, and a
# music loop of at least 30 seconds.
#   $1  the gelmora-make-assets program   $2  the source tree
set -euo pipefail
generator=$1
source_tree=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/gelmora-assets-XXXXXX")
trap 'rm -rf "$work"' EXIT
# In a sanitizer build, LeakSanitizer would blame fontconfig, which cairo's
# text loads, for what it keeps until the process ends.
printf 'leak:libfontconfig.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p "$work/pictures" "$work/sound" "$work/icons"
"$generator" "$work/pictures" "$work/sound" "$work/music.wav" "$work/icons"

same_picture() {  # committed, generated, wanted size
  local size differing
  size=$(identify -format '%wx%h' "$1")
  [ "$size" = "$3" ] || fail "$1 is $size, not $3"
  differing=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  [ "${differing%%.*}" = 0 ] || fail "$1 differs from the generator's in $differing pixels: run scripts/make-assets.sh"
}

for picture in title playfield gameover youwin levelcomplete howtoplay icon keyglyphs; do
  case $picture in
    icon) wanted=32x32 ;;
    keyglyphs) wanted=2134x44 ;;  # 97 glyphs of 22 x 22, idle and lit
    *) wanted=800x600 ;;
  esac
  same_picture "$source_tree/game/assets/$picture.png" "$work/pictures/$picture.png" "$wanted"
done
for program in gelmora stepgrid; do
  for size in 32 64 128 256; do
    same_picture "$source_tree/packaging/icons/$program-$size.png" "$work/icons/$program-$size.png" "${size}x$size"
  done
done

for effect in die lose squish0 squish1 squish2 pop1 pop2 speed shield power health win; do
  committed="$source_tree/components/sound/$effect.wav"
  cmp -s "$committed" "$work/sound/$effect.wav" || fail "$effect.wav differs from the generator's: run scripts/make-assets.sh"
  read -r channels bits rate seconds <<<"$(soxi -c "$committed") $(soxi -b "$committed") $(soxi -r "$committed") $(soxi -D "$committed")"
  [ "$channels $bits" = "1 16" ] || fail "$effect.wav has $channels channels of $bits bits"
  [ "$rate" = 22050 ] || [ "$rate" = 44100 ] || fail "$effect.wav runs at $rate Hz"
  awk "BEGIN { exit !($seconds > 0.05 && $seconds < 3) }" || fail "$effect.wav lasts $seconds s"
done

music="$source_tree/components/sound/music.mp3"
lame --quiet --decode "$music" "$work/music-decoded.wav"
seconds=$(soxi -D "$work/music-decoded.wav")
awk "BEGIN { exit !($seconds >= 30) }" || fail "music.mp3 lasts only $seconds s"
generated=$(soxi -D "$work/music.wav")
awk "BEGIN { d = $seconds - $generated; exit !(d > -0.1 && d < 0.2) }" ||
  fail "music.mp3 ($seconds s) is not the generator's music ($generated s): run scripts/make-assets.sh"
echo "PASS"
