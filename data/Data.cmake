# Each game's data: share/velmora/<game>/ and its resource.dat under the build folder, made
# from data/common and data/<game> (data/README.md), installed beside the programs with each
# game's desktop entry and icon (data/desktop/<game>.svg).
option(VELMORA_BUILD_DATA "Build the games' data" ON)
if(VELMORA_BUILD_DATA)
  foreach(program rsvg-convert sox soxi abc2midi fluidsynth python3)
    find_program(VELMORA_DATA_${program} ${program})
    if(NOT VELMORA_DATA_${program})
      message(FATAL_ERROR "The game data need ${program}: run scripts/deps.sh as root "
                          "(or configure with -DVELMORA_BUILD_DATA=OFF)")
    endif()
  endforeach()
  if(NOT EXISTS /usr/share/sounds/sf2/FluidR3_GM.sf2 OR NOT EXISTS /usr/share/fonts/truetype/lato)
    message(FATAL_ERROR "The game data need fluid-soundfont-gm and fonts-lato: run scripts/deps.sh as root")
  endif()
  include(${CMAKE_CURRENT_LIST_DIR}/build/DataPipeline.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/build/GameInstall.cmake)
  set(VELMORA_DATA_DATPACK datpack)
  set(VELMORA_DATA_TEXCONV texconv)
  set(VELMORA_DATA_FONTBAKE fontbake)
  set(VELMORA_DATA_SNDENC sndenc)
  set(VELMORA_DATA_MAPMAKE mapmake)
  set(VELMORA_DATA_GAMES tavelin corvath dusmere pellivar quenlow rastiva selvane umbrith)
  # velmora_data_check(NAME DATA): the test DataCheck.NAME, datacheck on the archive DATA, which the
  # engine must load without a single warning; run under the group runner (velmora_program_test), so
  # that a check still running at its limit, or at the whole run's end, is named and stopped.
  function(velmora_data_check name data)
    if(VELMORA_BUILD_TESTS AND TARGET datacheck AND TARGET testgroup)
      # A sanitized build on a loaded machine.
      velmora_program_test(NAME DataCheck.${name} SECONDS 600
        COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/with-xvfb.sh $<TARGET_FILE:datacheck> ${data}
        PROPERTIES ENVIRONMENT
          "SDL_VIDEODRIVER=x11;ALSOFT_DRIVERS=null;VELMORA_ALERTS=stderr;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp")
    endif()
  endfunction()
  foreach(game ${VELMORA_DATA_GAMES})
    set(tree ${CMAKE_BINARY_DIR}/share/velmora/${game})
    velmora_game_data(${game} ${CMAKE_CURRENT_LIST_DIR}/common ${CMAKE_CURRENT_LIST_DIR}/${game} ${tree}
                      ${CMAKE_BINARY_DIR}/data-work)
    velmora_game_install(${game} ${tree} ${CMAKE_CURRENT_LIST_DIR}/desktop ${CMAKE_BINARY_DIR}/data-work)
    if(TARGET dataTests)
      # The data tests read the built trees.
      add_dependencies(dataTests data_${game})
    endif()
    if(TARGET endtoendTests AND TARGET ${game})
      # The install test installs every game.
      add_dependencies(endtoendTests ${game} desktop_${game})
    endif()
    velmora_data_check(${game} ${tree}/resource.dat)
  endforeach()
  # The sweep: Tavelin's set broken one file at a time as a modder might, each copy through
  # datacheck, which must name what it finds and end (scripts/data-sweep.py).
  if(VELMORA_BUILD_TESTS AND TARGET datacheck AND TARGET testgroup AND TARGET data_tavelin)
    velmora_program_test(NAME DataSweep.tavelin SECONDS 900
      COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/with-xvfb.sh python3 ${CMAKE_SOURCE_DIR}/scripts/data-sweep.py
              $<TARGET_FILE:datacheck> ${CMAKE_BINARY_DIR}/share/velmora/tavelin
      PROPERTIES ENVIRONMENT
        "SDL_VIDEODRIVER=x11;ALSOFT_DRIVERS=null;VELMORA_ALERTS=stderr;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp")
  endif()
  # The end-to-end tests' small levels: Dusmere's ride, Umbrith's crossing.
  if(TARGET endtoendTests)
    include(${CMAKE_SOURCE_DIR}/tests/endtoend/TestArchive.cmake)
    if(TARGET data_dusmere)
      velmora_endtoend_archive(dusmere_ride dusmere ${CMAKE_SOURCE_DIR}/tests/endtoend/ridelevel RideLevel
                               VELMORA_RIDE_ARCHIVE)
    endif()
    if(TARGET data_umbrith)
      velmora_endtoend_archive(umbrith_cross umbrith ${CMAKE_SOURCE_DIR}/tests/endtoend/crosslevel CrossLevel
                               VELMORA_CROSS_ARCHIVE)
    endif()
  endif()
endif()
