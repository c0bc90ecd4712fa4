# Soak: mash-script writes random control mashing for gelmora-sim; scripts/soak.sh
# runs the full soak on the sanitizer build. CI runs a short slice of it here.
add_executable(mash-script soak/mash_script.cpp)

add_test(NAME Soak.slice
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/soak.sh --bin ${GELMORA_PROGRAM_DIR} --mash-seeds 4 --mash-ticks 10000
                 --bot-seeds 1 --bot-ticks 4000 --logs ${CMAKE_CURRENT_BINARY_DIR}/soak-slice)
set_tests_properties(Soak.slice PROPERTIES TIMEOUT 120)
