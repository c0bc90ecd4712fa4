# Frames as the player sees them: the game's raster canvas with the real screen
# pictures, checked against reference PNGs and against cairo.
gelmora_test_folder(frames
  SOURCES
    frames/key_letters_frames_test.cpp
    frames/marks_frames_test.cpp
    frames/play_frames_test.cpp
  LIBRARIES gelmora_headless gelmora_pictures)
add_dependencies(frames_tests gelmora_components)
target_compile_definitions(frames_tests PRIVATE GELMORA_FRAME_REFERENCES="${CMAKE_CURRENT_SOURCE_DIR}/frames/reference")
