#!/usr/bin/env bash
# The real Stepgrid opens its fixed 445 x 324 dialog centred on the screen with
# the pad diagram in green; Begin Setup lights the first button red; Save And
# Exit writes the map beside the program, creating its folder, and ends it.
# A map that cannot be written is reported and the dialog stays open. Started
# again beside a working map of hats, axes and buttons, Save And Exit with
# nothing captured leaves that map as it was and writes through no link laid
# beside it. Without a display it says so in one line naming itself, and ends
# with status 1.
source "$(dirname "$0")/lib.sh"

[ -x "$GELMORA_BIN/Stepgrid" ] || e2e_fail "no program at $GELMORA_BIN/Stepgrid"
# A program folder of its own, so the map it writes is this test's alone.
mkdir -p "$E2E_WORK/bin"
cp "$GELMORA_BIN/Stepgrid" "$E2E_WORK/bin/"
map="$E2E_WORK/bin/components/joystick/buttons.txt"
# In a sanitizer build, LeakSanitizer would blame the font and bus libraries
# that FLTK and SDL load for what they keep until the process ends.
printf 'leak:libfontconfig.so\nleak:libdbus-1.so\n' >"$E2E_WORK/lsan.supp"
export LSAN_OPTIONS="suppressions=$E2E_WORK/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

for display in unset :99999; do
  if [ "$display" = unset ]; then
    expected="Stepgrid: cannot open the display (DISPLAY not set)"
    said=$(env -u DISPLAY "$E2E_WORK/bin/Stepgrid" 2>&1 >/dev/null) && e2e_fail "no display: Stepgrid ended with 0"
  else
    expected="Stepgrid: cannot open the display $display"
    said=$(DISPLAY=$display "$E2E_WORK/bin/Stepgrid" 2>&1 >/dev/null) && e2e_fail "no display: Stepgrid ended with 0"
  fi
  [ "$said" = "$expected" ] || e2e_fail "no display ($display): Stepgrid said '$said'"
done
echo "without a display: one line naming Stepgrid, status 1"

e2e_start_xvfb 800x600x24
"$E2E_WORK/bin/Stepgrid" >"$E2E_WORK/stepgrid.out" 2>"$E2E_WORK/stepgrid.err" &
tool_pid=$!
e2e_on_exit "kill $tool_pid 2>/dev/null"

window=$(e2e_wait_window "^Stepgrid$")
read -r x y width height <<<"$(e2e_window_geometry "$window")"
[ "$width x $height" = "445 x 324" ] || e2e_fail "client area ${width}x$height, expected 445x324"
[ "$x $y" = "$(((800 - 445) / 2)) $(((600 - 324) / 2))" ] || e2e_fail "window at $x,$y, not centred"

# Pixels of the dialog, from its top-left corner: the middle of a pad button, the background.
expect_pixel() { # NAME X Y "R G B"
  local shown
  shown=$(e2e_pixel "$E2E_WORK/screen.png" $((x + $2)) $((y + $3)))
  e2e_same_colour "$shown" "$4" || e2e_fail "$1 at ($2, $3) shows $shown, expected $4"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
begin_setup=(216 290)
save_and_exit=(378 290)

sleep 0.3
e2e_screenshot "$E2E_WORK/screen.png"
expect_pixel "up button" 114 68 "0 255 0"
expect_pixel "Start bar" 158 28 "0 255 0"
expect_pixel "background" 114 124 "255 255 255"

click "${begin_setup[@]}"
sleep 0.3
e2e_screenshot "$E2E_WORK/screen.png"
expect_pixel "up button, lit" 114 68 "255 0 0"
expect_pixel "up-right button" 174 68 "0 255 0"

# A folder where the map should be: the reason is shown and the dialog stays.
mkdir -p "$map"
click "${save_and_exit[@]}"
box=$(e2e_wait_window "^Save And Exit$")
sleep 0.3
kill -0 "$tool_pid" 2>/dev/null || e2e_fail "Stepgrid ended on a map it could not write"
xdotool windowfocus --sync "$box" key Escape
sleep 0.3
rmdir "$map"

click "${save_and_exit[@]}"
e2e_wait_exit "$tool_pid" 5
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "Save And Exit ended Stepgrid with status $E2E_EXIT_STATUS: $(cat "$E2E_WORK/stepgrid.err")"
[ -f "$map" ] || e2e_fail "no map written at $map"
[ "$(od -An -c "$map" | tr -s ' ')" = " , , , , , , , , , 0 \r \n" ] || e2e_fail "map holds: $(od -An -c "$map")"

printf 'hat0.up,1,hat0.right,2,hat0.down,4,hat0.left,axis1-,2147483648,axis1+\r\n' >"$map"
cp "$map" "$E2E_WORK/map.before"
printf 'not a map\n' >"$E2E_WORK/elsewhere.txt"
ln -s "$E2E_WORK/elsewhere.txt" "$map.tmp"
"$E2E_WORK/bin/Stepgrid" >"$E2E_WORK/stepgrid.out" 2>"$E2E_WORK/stepgrid.err" &
tool_pid=$!
e2e_on_exit "kill $tool_pid 2>/dev/null"
window=$(e2e_wait_window "^Stepgrid$")
sleep 0.3
click "${save_and_exit[@]}"
e2e_wait_exit "$tool_pid" 5
[ "$E2E_EXIT_STATUS" -eq 0 ] || e2e_fail "the second Save And Exit ended Stepgrid with status $E2E_EXIT_STATUS"
cmp -s "$map" "$E2E_WORK/map.before" || e2e_fail "the working map changed to: $(od -An -c "$map")"
[ -f "$map" ] && [ ! -L "$map" ] || e2e_fail "the map is no longer a plain file"
[ -L "$map.tmp" ] || e2e_fail "the link beside the map is gone"
[ "$(cat "$E2E_WORK/elsewhere.txt")" = "not a map" ] || e2e_fail "the save wrote through the link beside the map"
echo "PASS"
