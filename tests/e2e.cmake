# Each script is one test: the real programs under Xvfb.
foreach(name
    assets_e2e
    command_line_e2e
    crawl_e2e
    display_mode_e2e
    event_flood_e2e
    frozen_x_e2e
    gelmora_window_e2e
    hostile_pictures_e2e
    hostile_start_e2e
    install_e2e
    key_letters_e2e
    letter_keys_e2e
    marks_key_e2e
    mute_e2e
    package_e2e
    pause_e2e
    refused_mode_e2e
    replay_e2e
    scaled_option_e2e
    screen_depths_e2e
    signals_e2e
    stepgrid_e2e
    wayland_e2e
    window_names_e2e
    window_option_e2e)
  add_test(NAME e2e.${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${name}.sh)
  # A script that cannot run here (no Xorg, say) exits 77 and is reported as skipped.
  set_tests_properties(e2e.${name} PROPERTIES LABELS e2e TIMEOUT 120 RUN_SERIAL TRUE SKIP_RETURN_CODE 77
                       ENVIRONMENT "GELMORA_BIN=${GELMORA_PROGRAM_DIR};GELMORA_SOURCE=${PROJECT_SOURCE_DIR};GELMORA_BUILD=${PROJECT_BINARY_DIR}")
endforeach()
# The install and package tests also need cmake --install and cpack to work
# here; label them so they can be left out where that cannot be done.
set_property(TEST e2e.install_e2e e2e.package_e2e APPEND PROPERTY LABELS install)
# lintian reads the whole package.
set_tests_properties(e2e.package_e2e PROPERTIES TIMEOUT 300)
# Three games paused and played on, with screenshots and the sound checked at
# each step: about 20 s on an idle machine, much longer on a busy one.
set_tests_properties(e2e.pause_e2e PROPERTIES TIMEOUT 300)
