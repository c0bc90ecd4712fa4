#!/usr/bin/env bash
# Keeps the layers apart: every #include of every .h and .cpp in the tree is
# checked against the table below, which is ARCHITECTURE.md's "What may include
# what" row for row. Prints each offending line with the rule it breaks and exits
# 1; exits 0 when the tree is clean. Runs as the Layers.includes test.
set -euo pipefail
cd "$(dirname "$0")/.."

# The project folders, for the rows that may include (nearly) all of them.
everything_but_tests="app/ bench/ common/ game/ headless/ measure/ padsetup/ platform/ sim/ tools/"
everything="$everything_but_tests tests/"
# What sim/ and bench/ build on: everything but the composition roots and the tests.
below_the_roots="bench/ common/ game/ headless/ measure/ padsetup/ platform/ sim/ tools/"

# The drawing reads the game's state and changes nothing: of the rules, only
# what describes the state.
game_state="game/rules/game_events.h game/rules/game_state.h game/rules/screen.h game/rules/sound_effect.h
            game/rules/step.h game/world/ game/input/controls.h"
# What the machine's side sees of the game: its interfaces and a few facts.
game_for_the_machine="game/shell/platform_interfaces.h game/render/canvas.h game/render/screen_pictures.h
                      game/render/key_caps.h game/input/controls.h game/input/controller_layout.h
                      game/replay/replay.h game/rules/sound_effect.h game/world/field.h
                      game/world/random_generator.h"

# Files (a pattern; the first row that matches a file is its rule)
#   | the project paths it may include (a folder ends in /; none: no project file)
#   | the libraries it may include besides the standard library (named in `libraries` below)
rules=(
  "common/*                | common/                                               | POSIX"
  "game/render/*           | game/render/ $game_state                              | none"
  "game/*                  | common/ game/                                         | none"
  "headless/*              | common/ game/ headless/                               | none"
  "platform/*              | common/ platform/ $game_for_the_machine               | SDL2 SDL2_mixer cairo X11 ALSA POSIX"
  "padsetup/setup_window.* | common/ padsetup/                                     | FLTK"
  "padsetup/*              | common/ padsetup/                                     | none"
  "app/*                   | app/ common/ game/shell/ game/input/controls.h game/replay/ game/rules/sound_effect.h
                             padsetup/ platform/                                   | none"
  "web/*                   | common/ game/ headless/ padsetup/captured_input.h platform/raster_canvas.h
                             platform/shown_frame.h sim/script_line.h sim/tick_report.h web/ | none"
  "measure/*               | measure/                                              | none"
  "sim/*                   | $below_the_roots                                      | none"
  "bench/startup/*         | none                                                  | X11"
  "bench/*                 | $below_the_roots                                      | GoogleBenchmark"
  "tools/*                 | tools/ game/rules/sound_effect.h game/render/screen_pictures.h
                             game/render/key_caps.h game/render/organism_marks.h   | cairo"
  "tests/platform/*        | $everything                                           | GoogleTest SDL2 POSIX"
  "tests/padsetup/*        | $everything                                           | GoogleTest SDL2 POSIX"
  "tests/*                 | $everything                                           | GoogleTest POSIX"
)

# Library name | the headers that are its own (an extended regular expression).
# The standard library (<vector>, <cstdint>, ...) is open to every file.
libraries=(
  "SDL2_mixer      | ^SDL_mixer\.h$"
  "SDL2            | ^SDL2/|^SDL(_[a-z0-9_]+)?\.h$"
  "cairo           | ^cairo(-[a-z]+)?\.h$"
  "FLTK            | ^FL/"
  "GoogleTest      | ^(gtest|gmock)/"
  "GoogleBenchmark | ^benchmark/"
  "X11             | ^X11/"
  "ALSA            | ^alsa/"
  "POSIX           | ^(unistd|fcntl|pwd|signal|pthread|dirent|poll|errno)\.h$|^sys/"
)
standard_library='^[a-z_0-9]+$'
include_line='include[[:space:]]*([<"])([^>"]+)[>"]'

trim() { # the words of $1, one space apart
  local -a words
  read -r -a words <<<"$1"
  echo "${words[*]}"
}

declare -a rule_files rule_paths rule_libraries
for row in "${rules[@]}"; do
  IFS='|' read -r files paths libs <<<"${row//$'\n'/ }"
  rule_files+=("$(trim "$files")")
  rule_paths+=("$(trim "$paths")")
  rule_libraries+=("$(trim "$libs")")
done
declare -a library_names library_headers
for row in "${libraries[@]}"; do
  IFS='|' read -r name headers <<<"$row"
  library_names+=("$(trim "$name")")
  library_headers+=("$(trim "$headers")")
done

library_of() { # header -> $library: its library's name, "standard library", or nothing
  local i
  library=""
  if [[ $1 =~ $standard_library ]]; then library="standard library" && return; fi
  for i in "${!library_names[@]}"; do
    if [[ $1 =~ ${library_headers[$i]} ]]; then library=${library_names[$i]} && return; fi
  done
}

status=0
offence() { # the rule the include line at hand breaks
  printf '%s:%s: %s   <- %s\n' "$file" "$line" "${text#"${text%%[![:space:]]*}"}" "$1"
  status=1
}

current_file=""
rule=-1
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  text=${rest#*:}
  if [ "$file" != "$current_file" ]; then
    current_file=$file
    rule=-1
    for i in "${!rule_files[@]}"; do
      # shellcheck disable=SC2053  # the row's files are a pattern
      if [[ $file == ${rule_files[$i]} ]]; then rule=$i && break; fi
    done
  fi
  if [ "$rule" -lt 0 ]; then
    offence "no row of the table covers $file: add one"
    continue
  fi
  [[ $text =~ $include_line ]] || continue
  bracket=${BASH_REMATCH[1]}
  header=${BASH_REMATCH[2]}

  # A quoted include names a project path from the root, or a file beside the includer.
  path=""
  if [ "$bracket" = '"' ]; then
    if [[ $header == */* && -d ${header%%/*} ]]; then
      path=$header
    elif [ -f "${file%/*}/$header" ]; then
      path="${file%/*}/$header"
    fi
  fi
  if [ -n "$path" ]; then
    allowed=no
    for prefix in ${rule_paths[$rule]}; do
      # shellcheck disable=SC2053  # a folder allows everything under it
      if [[ $path == $prefix* ]]; then allowed=yes && break; fi
    done
    if [ "$allowed" = no ] && [ "${rule_paths[$rule]}" = none ]; then
      offence "${rule_files[$rule]} may include no project file"
    elif [ "$allowed" = no ]; then
      offence "${rule_files[$rule]} may include ${rule_paths[$rule]// /, } only"
    fi
    continue
  fi

  library_of "$header"
  if [ -z "$library" ]; then
    offence "$header is no project file and in no library of the table: add it here and to ARCHITECTURE.md"
  elif [ "$library" != "standard library" ] && [[ " ${rule_libraries[$rule]} " != *" $library "* ]]; then
    allowed_libraries="the standard library"
    for name in ${rule_libraries[$rule]}; do [ "$name" = none ] || allowed_libraries+=", $name"; done
    offence "${rule_files[$rule]} may include no library but $allowed_libraries ($header is $library)"
  fi
done < <(
  find . \( -name 'build*' -o -name '.git' -o -name 'dist' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort |
    tr '\n' '\0' | xargs -0 grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' || true
)

if [ "$status" -eq 0 ]; then echo "check-includes: every file includes only what its layer may."; fi
exit "$status"
