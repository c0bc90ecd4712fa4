# The platform layer's tests: one program from tests/platform/, on SDL's dummy
# video driver so that no display is needed.
add_executable(platform_tests
  platform/display_restore_test.cpp
  platform/game_files_test.cpp
  platform/mixer_music_test.cpp
  platform/mixer_sound_effects_test.cpp
  platform/pause_switch_test.cpp
  platform/picture_files_test.cpp
  platform/program_folder_test.cpp
  platform/raster_canvas_test.cpp
  platform/sdl_display_test.cpp
  platform/sdl_keyboard_test.cpp
  platform/replay_files_test.cpp
  platform/sdl_controller_test.cpp
  platform/sdl_pad_poll_test.cpp
  platform/sdl_scaled_present_test.cpp
  platform/sdl_window_test.cpp
  platform/settings_file_test.cpp
  platform/shown_frame_test.cpp
  platform/tick_schedule_test.cpp)
target_link_libraries(platform_tests PRIVATE gelmora_platform GTest::gtest GTest::gtest_main GTest::gmock)
gtest_discover_tests(platform_tests WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
# gtest_discover_tests hands a list-valued property on as separate values, so
# the environment is set on the discovered tests once they are known.
set(PLATFORM_TEST_ENVIRONMENT ${CMAKE_CURRENT_BINARY_DIR}/platform_tests_environment.cmake)
file(WRITE ${PLATFORM_TEST_ENVIRONMENT}
     "if(platform_tests_TESTS)\n"
     "  set_tests_properties(\${platform_tests_TESTS} PROPERTIES ENVIRONMENT\n"
     "    \"GELMORA_BIN=${GELMORA_PROGRAM_DIR};GELMORA_SOURCE=${PROJECT_SOURCE_DIR};SDL_VIDEODRIVER=dummy\")\n"
     "endif()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${PLATFORM_TEST_ENVIRONMENT})
