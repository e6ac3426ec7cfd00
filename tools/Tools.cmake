# The sound encoder resamples with libsamplerate.
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET samplerate)
target_link_libraries(sndenc PRIVATE PkgConfig::SAMPLERATE PkgConfig::OPUS)
# The engine demo finds its pictures in the project's data folder.
if(TARGET engine-demo)
  target_compile_definitions(engine-demo PRIVATE VELMORA_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
endif()
# The font baker renders TrueType fonts with FreeType (its tests measure with it too).
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(fontbake PRIVATE PkgConfig::FREETYPE)
# The level map tool's build function for the data pipeline.
include(${CMAKE_SOURCE_DIR}/tools/mapmake/MapMake.cmake)
# datacheck runs each game's constants table on that game's data set (tools/datacheck/GameModules.cpp).
foreach(game ${GAMES})
  if(TARGET velmora_constants_${game})
    target_link_libraries(datacheck PRIVATE velmora_constants_${game})
  endif()
endforeach()
