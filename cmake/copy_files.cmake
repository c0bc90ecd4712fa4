# gelmora_copy_files(DESTINATION LIST SOURCE...): copies each source file into
# the folder DESTINATION whenever it changes, and appends the copies to the
# list variable LIST of the caller (the files a target depends on).
function(gelmora_copy_files destination list)
  set(copies ${${list}})
  foreach(source ${ARGN})
    get_filename_component(name ${source} NAME)
    set(copy ${destination}/${name})
    list(APPEND copies ${copy})
    add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${copy}
                       DEPENDS ${source} VERBATIM)
  endforeach()
  set(${list} ${copies} PARENT_SCOPE)
endfunction()
