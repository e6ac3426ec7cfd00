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
# its archive; StartupBenchCorvath the same start-up of Corvath, with the forms it selects.
if(TARGET StartupBench AND TARGET velmora_game_tavelin)
  velmora_game_harness(StartupBench tavelin)
endif()
if(TARGET StartupBench AND TARGET velmora_game_corvath)
  add_executable(StartupBenchCorvath ${CMAKE_CURRENT_LIST_DIR}/StartupBench.cpp)
  velmora_program(StartupBenchCorvath TOOLKIT first velmora_frame benchmark::benchmark benchmark::benchmark_main)
  velmora_game_harness(StartupBenchCorvath corvath)
  target_compile_definitions(StartupBenchCorvath PRIVATE VELMORA_STARTUP_GAME="corvath")
endif()
# The widget toolkit's benchmarks run on the toolkit.
foreach(name GUIBench TextDocumentBench)
  if(TARGET ${name})
    target_link_libraries(${name} PRIVATE velmora_frame velmora_gui)
  endif()
endforeach()
# A game's benchmark (bench/<G>Bench.cpp for game <g>) runs the game as its program does, played
# by the bot of the game's tests (a header of tests/support/<g>/).
foreach(game ${GAMES})
  string(SUBSTRING ${game} 0 1 first)
  string(SUBSTRING ${game} 1 -1 rest)
  string(TOUPPER ${first} first)
  set(bench ${first}${rest}Bench)
  if(TARGET ${bench})
    velmora_game_harness(${bench} ${game})
    target_include_directories(${bench} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support
                                                ${CMAKE_SOURCE_DIR}/tests/support/${game})
  endif()
endforeach()
