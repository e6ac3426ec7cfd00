# libpng is the yardstick of the picture benchmark; the engine itself does not link it.
find_package(PNG REQUIRED)
if(TARGET PNGBench)
  target_link_libraries(PNGBench PRIVATE PNG::PNG)
endif()
# The text document benchmark lays out in the shipped demo font.
if(TARGET TextDocumentBench)
  target_compile_definitions(TextDocumentBench PRIVATE VELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
# The start-up benchmark runs Tavelin (its game, the frame with the base forms, the toolkit) on
# its archive.
if(TARGET StartupBench AND TARGET velmora_game_tavelin)
  set(forms ${VELMORA_FRAME_FORMS_BASE})
  list(TRANSFORM forms PREPEND ${CMAKE_SOURCE_DIR}/)
  target_sources(StartupBench PRIVATE ${forms})
  target_link_libraries(StartupBench PRIVATE velmora_game_tavelin velmora_frame velmora_gui)
endif()
# The widget toolkit's benchmarks run on the toolkit.
foreach(name GUIBench TextDocumentBench)
  if(TARGET ${name})
    target_link_libraries(${name} PRIVATE velmora_frame velmora_gui)
  endif()
endforeach()
# The Tavelin benchmark runs the game screen on its archive (the game, the frame with the base
# forms, the toolkit), played by the tests' bot.
if(TARGET TavelinBench AND TARGET velmora_game_tavelin)
  set(forms ${VELMORA_FRAME_FORMS_BASE})
  list(TRANSFORM forms PREPEND ${CMAKE_SOURCE_DIR}/)
  target_sources(TavelinBench PRIVATE ${forms})
  target_link_libraries(TavelinBench PRIVATE velmora_game_tavelin velmora_frame velmora_gui)
  target_include_directories(TavelinBench PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
endif()
