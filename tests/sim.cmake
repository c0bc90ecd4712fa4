# gelmora-sim: unit tests of its parts, and runs of the built program (GELMORA_BIN).
gelmora_test_folder(sim gelmora_sim gelmora_allocation_counter)
if(TARGET sim_tests)
  add_dependencies(sim_tests gelmora-sim)
endif()

# The built-in player plays a whole game to the win (about half a minute unoptimised).
# The built-in player wins the whole game, every invariant holding, on a few seeds.
foreach(seed 3 13000039 21000063)
  add_test(NAME sim.bot_wins_seed_${seed} COMMAND gelmora-sim --bot --seed ${seed} --ticks 30000 --check)
  set_tests_properties(sim.bot_wins_seed_${seed} PROPERTIES PASS_REGULAR_EXPRESSION "bot: won at tick" LABELS slow)
endforeach()
