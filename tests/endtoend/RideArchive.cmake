# The end-to-end ride's archive: Dusmere's built tree with the level list and a small ride level
# of tests/endtoend/ridelevel/ put in, packed with datpack. Included once the data are defined.
set(VELMORA_RIDE_SOURCES ${CMAKE_SOURCE_DIR}/tests/endtoend/ridelevel)
set(VELMORA_RIDE_TREE ${CMAKE_BINARY_DIR}/endtoend-data/dusmere-ride/tree)
set(VELMORA_RIDE_ARCHIVE ${CMAKE_BINARY_DIR}/endtoend-data/dusmere-ride/resource.dat)
set(dusmere_tree ${CMAKE_BINARY_DIR}/share/velmora/dusmere)
add_custom_command(OUTPUT ${VELMORA_RIDE_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VELMORA_RIDE_TREE}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${dusmere_tree} ${VELMORA_RIDE_TREE}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${VELMORA_RIDE_TREE}/resource.dat
  COMMAND ${CMAKE_COMMAND} -E copy ${VELMORA_RIDE_SOURCES}/Levels.json ${VELMORA_RIDE_SOURCES}/RideLevel.json
          ${VELMORA_RIDE_TREE}/Graphics/Vorn/
  COMMAND $<TARGET_FILE:mapmake> ${VELMORA_RIDE_SOURCES}/RideLevel.map.txt
          ${VELMORA_RIDE_TREE}/Graphics/Vorn/RideLevel.map
  COMMAND $<TARGET_FILE:datpack> ${VELMORA_RIDE_TREE} ${VELMORA_RIDE_ARCHIVE}
  DEPENDS ${dusmere_tree}/resource.dat ${VELMORA_RIDE_SOURCES}/Levels.json ${VELMORA_RIDE_SOURCES}/RideLevel.json
          ${VELMORA_RIDE_SOURCES}/RideLevel.map.txt mapmake datpack
  COMMENT "Data: packing the end-to-end ride level"
  VERBATIM)
add_custom_target(data_dusmere_ride DEPENDS ${VELMORA_RIDE_ARCHIVE})
add_dependencies(data_dusmere_ride data_dusmere)
add_dependencies(endtoendTests data_dusmere_ride)
target_compile_definitions(endtoendTests PRIVATE VELMORA_RIDE_ARCHIVE="${VELMORA_RIDE_ARCHIVE}")
if(TARGET datacheck)
  # The ride level loads without a warning, like every shipped set.
  add_test(NAME DataCheck.dusmere_ride
           COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/with-xvfb.sh $<TARGET_FILE:datacheck> ${VELMORA_RIDE_ARCHIVE})
  set_tests_properties(DataCheck.dusmere_ride PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=x11;ALSOFT_DRIVERS=null;VELMORA_ALERTS=stderr;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp")
endif()
