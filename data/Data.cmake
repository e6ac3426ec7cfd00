# Each game's data: share/velmora/<game>/ and its resource.dat under the build folder, made
# from data/common and data/<game> (data/README.md), installed beside the programs.
option(VELMORA_BUILD_DATA "Build the games' data" ON)
if(VELMORA_BUILD_DATA)
  include(${CMAKE_CURRENT_LIST_DIR}/build/DataPipeline.cmake)
  set(VELMORA_DATA_DATPACK datpack)
  set(VELMORA_DATA_TEXCONV texconv)
  set(VELMORA_DATA_FONTBAKE fontbake)
  set(VELMORA_DATA_SNDENC sndenc)
  set(VELMORA_DATA_GAMES tavelin)
  foreach(game ${VELMORA_DATA_GAMES})
    set(tree ${CMAKE_BINARY_DIR}/share/velmora/${game})
    velmora_game_data(${game} ${CMAKE_CURRENT_LIST_DIR}/common ${CMAKE_CURRENT_LIST_DIR}/${game} ${tree}
                      ${CMAKE_BINARY_DIR}/data-work)
    install(FILES ${tree}/resource.dat DESTINATION share/velmora/${game})
    if(VELMORA_BUILD_TESTS AND TARGET datacheck)
      # The engine must load the whole set without a single warning.
      add_test(NAME DataCheck.${game} COMMAND datacheck ${tree}/resource.dat)
    endif()
  endforeach()
endif()
