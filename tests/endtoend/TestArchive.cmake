# velmora_endtoend_archive(NAME GAME SOURCES MAP DEFINE): an archive for the end-to-end tests made
# from GAME's built tree with the level list and level definitions of the folder SOURCES (its
# *.json) put into Graphics/Vorn/ and its map SOURCES/MAP.map.txt made there by mapmake, packed
# with datpack as endtoend-data/NAME/resource.dat (target data_NAME). endtoendTests gets its path
# as the compile definition DEFINE; DataCheck.NAME checks that it loads without a warning
# (velmora_data_check, data/Data.cmake).
function(velmora_endtoend_archive name game sources map define)
  set(tree ${CMAKE_BINARY_DIR}/endtoend-data/${name}/tree)
  set(archive ${CMAKE_BINARY_DIR}/endtoend-data/${name}/resource.dat)
  set(game_tree ${CMAKE_BINARY_DIR}/share/velmora/${game})
  file(GLOB documents CONFIGURE_DEPENDS ${sources}/*.json)
  add_custom_command(OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${tree}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${game_tree} ${tree}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${tree}/resource.dat
    COMMAND ${CMAKE_COMMAND} -E copy ${documents} ${tree}/Graphics/Vorn/
    COMMAND $<TARGET_FILE:mapmake> ${sources}/${map}.map.txt ${tree}/Graphics/Vorn/${map}.map
    COMMAND $<TARGET_FILE:datpack> ${tree} ${archive}
    DEPENDS ${game_tree}/resource.dat ${documents} ${sources}/${map}.map.txt mapmake datpack
    COMMENT "Data: packing the end-to-end archive ${name}"
    VERBATIM)
  add_custom_target(data_${name} DEPENDS ${archive})
  add_dependencies(data_${name} data_${game})
  add_dependencies(endtoendTests data_${name})
  target_compile_definitions(endtoendTests PRIVATE ${define}="${archive}")
  velmora_data_check(${name} ${archive})
endfunction()
