# Fuzz targets of the readers of outside input. The normal build replays each target's
# corpus as a test; configured with clang and -DGELMORA_FUZZ=ON they build for
# libFuzzer instead (tests/fuzz/run.sh).

function(gelmora_fuzz_target name library)
  if(GELMORA_FUZZ)
    add_executable(${name}_fuzz fuzz/${name}_fuzz.cpp)
    target_link_libraries(${name}_fuzz PRIVATE ${library})
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name}_replay fuzz/${name}_fuzz.cpp fuzz/replay_main.cpp)
    target_link_libraries(${name}_replay PRIVATE ${library})
    add_test(NAME Fuzz.${name}_corpus COMMAND ${name}_replay ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  endif()
endfunction()

gelmora_fuzz_target(pad_button_map gelmora_common)
gelmora_fuzz_target(script gelmora_sim)
gelmora_fuzz_target(replay_file gelmora_core)
