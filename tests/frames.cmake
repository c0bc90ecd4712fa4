# Frames as the player sees them: the game's raster canvas with the real screen
# pictures, checked against reference PNGs and against cairo.
gelmora_test_folder(frames gelmora_headless gelmora_pictures)
if(TARGET frames_tests)
  add_dependencies(frames_tests gelmora_components)
  target_compile_definitions(frames_tests PRIVATE GELMORA_FRAME_REFERENCES="${CMAKE_CURRENT_SOURCE_DIR}/frames/reference")
endif()
