# Every tests/e2e/*_e2e.sh is one test: the real programs under Xvfb.
file(GLOB E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/*_e2e.sh)
foreach(script ${E2E_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e.${name} COMMAND bash ${script})
  # A script that cannot run here (no Xorg, say) exits 77 and is reported as skipped.
  set_tests_properties(e2e.${name} PROPERTIES LABELS e2e TIMEOUT 120 RUN_SERIAL TRUE SKIP_RETURN_CODE 77
                       ENVIRONMENT "GELMORA_BIN=${GELMORA_PROGRAM_DIR};GELMORA_SOURCE=${PROJECT_SOURCE_DIR};GELMORA_BUILD=${PROJECT_BINARY_DIR}")
endforeach()
# The install test also needs cmake --install to work here; label it so it can
# be left out where that cannot be done.
if(TEST e2e.install_e2e)
  set_property(TEST e2e.install_e2e APPEND PROPERTY LABELS install)
endif()
