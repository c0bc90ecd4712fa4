# gelmora-sim: unit tests of its parts, and runs of the built program (GELMORA_BIN).
gelmora_test_folder(sim gelmora_sim)
if(TARGET sim_tests)
  add_dependencies(sim_tests gelmora-sim)
endif()
