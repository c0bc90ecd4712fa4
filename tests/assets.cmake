# The committed pictures and sounds match the generator and the game's needs.
if(TARGET gelmora-make-assets)
  add_test(NAME assets.committed_assets_test
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/assets/committed_assets_test.sh
                   $<TARGET_FILE:gelmora-make-assets> ${PROJECT_SOURCE_DIR})
  set_tests_properties(assets.committed_assets_test PROPERTIES LABELS assets TIMEOUT 120)
endif()
