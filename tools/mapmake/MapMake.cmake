# velmora_map_build(SOURCE OUTPUT): builds the level map OUTPUT (".map") from its text SOURCE
# with mapmake at build time. Returns nothing; the caller lists OUTPUT among the files a target
# depends on (for example in add_custom_target(... DEPENDS ${outputs})).
function(velmora_map_build source output)
  get_filename_component(output_dir "${output}" DIRECTORY)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${output_dir}"
    COMMAND mapmake "${source}" "${output}"
    DEPENDS mapmake "${source}"
    COMMENT "Level map ${output}"
    VERBATIM)
endfunction()
