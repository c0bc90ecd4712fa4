# gelmora-sim: unit tests of its parts, and runs of the built program (GELMORA_BIN).
gelmora_test_folder(sim
  SOURCES
    sim/bot_test.cpp
    sim/cli_test.cpp
    sim/frames_test.cpp
    sim/invariants_test.cpp
    sim/options_test.cpp
    sim/script_test.cpp
    sim/sim_process.cpp
    sim/simulation_test.cpp
    sim/world_fields_test.cpp
  LIBRARIES gelmora_sim gelmora_allocation_counter)
add_dependencies(sim_tests gelmora-sim)

# The built-in player plays a whole game to the win (about half a minute unoptimised).
# The built-in player wins the whole game, every invariant holding, on a few seeds.
foreach(seed 3 13000039 21000063)
  add_test(NAME sim.bot_wins_seed_${seed} COMMAND gelmora-sim --bot --seed ${seed} --ticks 30000 --check)
  set_tests_properties(sim.bot_wins_seed_${seed} PROPERTIES PASS_REGULAR_EXPRESSION "bot: won at tick" LABELS slow)
endforeach()
