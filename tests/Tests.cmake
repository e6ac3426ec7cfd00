# Tests: the *.cpp of each folder tests/<Area>/ make one program <Area>Tests, whose tests CTest
# runs by suite (tests/TestGroups.cmake). tests/support/ holds the helpers shared by all of them.
find_package(GTest REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/TestGroups.cmake)
# Tests of one suite run together, up to this many in one process (tests/TestGroups.cmake); a
# bot's whole game and the programs driven end to end keep a process each.
set(VELMORA_TEST_GROUP_SIZE 10)
# A group runs at most this long, its tests each within their own TIMEOUT: a hang is named and
# stopped by its own limit, or at the latest when the whole run (scripts/test.sh) reaches its end.
set(VELMORA_TEST_GROUP_SECONDS_MAX 2400)
# libpng is the oracle of the picture tests; the engine itself does not link it.
find_package(PNG REQUIRED)

# The helpers over the engine alone (velmora_testsupport_core), which the areas below the
# toolkit link, and those over the frame (velmora_testsupport: the world, widgets and a game's
# screen).
set(TEST_SUPPORT_FRAME_SOURCES tests/support/GUITestSupport.cpp tests/support/GameTestSupport.cpp
  tests/support/ScreenMemoryWatch.cpp)
file(GLOB TEST_SUPPORT_CORE_SOURCES RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS tests/support/*.cpp)
list(REMOVE_ITEM TEST_SUPPORT_CORE_SOURCES tests/support/TestMain.cpp tests/support/MemoryEnvironment.cpp
  tests/support/TestGroupRun.cpp ${TEST_SUPPORT_FRAME_SOURCES})
add_library(velmora_testsupport_core STATIC ${TEST_SUPPORT_CORE_SOURCES})
target_include_directories(velmora_testsupport_core PUBLIC ${CMAKE_SOURCE_DIR}/tests/support)
target_link_libraries(velmora_testsupport_core PUBLIC velmora_core GTest::gtest GTest::gmock)
target_compile_definitions(velmora_testsupport_core PUBLIC
  VELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VELMORA_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_library(velmora_testsupport STATIC ${TEST_SUPPORT_FRAME_SOURCES})
target_link_libraries(velmora_testsupport PUBLIC velmora_testsupport_core velmora_frame velmora_gui_api)
# A test program takes only the files of these that it uses: the others reach into the frame's
# forms, which it may not link. So a unity build keeps them one file to an object (as the frame).
set_property(TARGET velmora_testsupport PROPERTY UNITY_BUILD OFF)
# A game's own helpers (its fixture, its bot): tests/support/<g>/ makes velmora_testsupport_<g>
# over the game library, which only that game's tests link.
foreach(game ${GAMES})
  file(GLOB game_support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/${game}/*.cpp)
  if(game_support_sources)
    add_library(velmora_testsupport_${game} STATIC ${game_support_sources})
    target_include_directories(velmora_testsupport_${game} PUBLIC ${CMAKE_SOURCE_DIR}/tests/support/${game})
    target_link_libraries(velmora_testsupport_${game} PUBLIC velmora_testsupport velmora_game_${game})
  endif()
endforeach()
add_library(velmora_testmain OBJECT tests/support/TestMain.cpp)
target_link_libraries(velmora_testmain PUBLIC velmora_testsupport_core)
# The games' test programs set up the memory heaps once, before their first test.
add_library(velmora_testmemory OBJECT tests/support/MemoryEnvironment.cpp)
target_link_libraries(velmora_testmemory PUBLIC velmora_testsupport_core)

# The areas whose tests need no display; every other area's tests share one private X server
# that the test run starts (the fixture VelmoraDisplay) and the test programs find through
# VELMORA_TEST_DISPLAY_FILE.
set(VELMORA_TEST_AREAS_WITHOUT_DISPLAY core sound)
set(VELMORA_TEST_AREAS_RUNNING_PROGRAMS endtoend frame platform tools)
set(display_dir ${CMAKE_BINARY_DIR}/test-display)
add_test(NAME VelmoraDisplayStart
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/xvfb-fixture.sh start ${display_dir})
add_test(NAME VelmoraDisplayStop
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/xvfb-fixture.sh stop ${display_dir})
set_tests_properties(VelmoraDisplayStart PROPERTIES FIXTURES_SETUP VelmoraDisplay)
set_tests_properties(VelmoraDisplayStop PROPERTIES FIXTURES_CLEANUP VelmoraDisplay)

# Each area links every layer below the games (first toolkit build): a program takes only what its
# tests use. An area named after a game (tests/<g>/, making <g>Tests) also runs that game as its
# program does (velmora_game_harness) with the game's own test helpers; no other game's library.
set(test_layers velmora_frame velmora_vorn)
# The areas that test the engine below the toolkit link it alone (their builds under the thread
# sanitizer make nothing else).
set(VELMORA_TEST_AREAS_BELOW_TOOLKIT core sound)
# The tests of a game's own area that play a whole game (its bot's and the replay of one; a
# GoogleTest filter), and the cost CTest gives them and the end-to-end tests before it has timed
# them.
set(VELMORA_TESTS_WHOLE_GAME "*BotGameTest.*:*ReplayTest.*")
set(VELMORA_TEST_COST_WHOLE_GAME 1000)
# Three quick programs, where what a process has once is set up (the sound driver, the video
# system), also run whole, as a developer runs them, their tests in a new order each time (the
# program prints its seed): a test that leans on what an earlier test of the process left, or
# that needs a process of its own and does not take one (tests/support/OwnProcess.h), fails
# there. About a minute of processor time together under the sanitizers; the other programs
# would cost several more.
set(VELMORA_TEST_AREAS_RUN_WHOLE common sound platform)
set(VELMORA_TEST_COST_RUN_WHOLE 200)

file(GLOB TEST_AREAS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir ${TEST_AREAS})
  get_filename_component(area ${dir} NAME)
  if(NOT IS_DIRECTORY ${dir} OR area STREQUAL "support")
    continue()
  endif()
  file(GLOB area_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT area_sources)
    continue()
  endif()
  set(program ${area}Tests)
  add_executable(${program} ${area_sources})
  target_include_directories(${program} PRIVATE ${dir})
  # The tests that need the debug checks on (a death at a failed check) exist only in a build
  # that keeps them.
  if(VELMORA_ASSERTIONS)
    target_compile_definitions(${program} PRIVATE VELMORA_ASSERTIONS=1)
  endif()
  # The tests' own sources are compiled without optimisation (with the sanitizers, five times
  # faster to compile); the code they test and the bots of tests/support/ keep the build's.
  target_compile_options(${program} PRIVATE -O0)
  # Most of a test file's compile is reading the headers it shares with the others (GoogleTest's
  # and the standard library's): CI's builds compile a program's files eight to a unit.
  if(VELMORA_UNITY_TESTS)
    set_target_properties(${program} PROPERTIES UNITY_BUILD ON)
  endif()
  # gcc takes the files included into a unit for headers, and a test of a fixture in an
  # anonymous namespace for a header's type with an internal base.
  if((VELMORA_UNITY_TESTS OR CMAKE_UNITY_BUILD) AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${program} PRIVATE -Wno-subobject-linkage)
  endif()
  # A file that includes the X headers compiles alone: their macros and types (None, Screen)
  # would meet the other files of a unit.
  foreach(source ${area_sources})
    file(STRINGS ${source} x_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<X11/")
    if(x_includes)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  if(area IN_LIST VELMORA_TEST_AREAS_BELOW_TOOLKIT)
    velmora_program(${program} velmora_testmain velmora_testsupport_core PNG::PNG)
  else()
    velmora_program(${program} TOOLKIT first velmora_testmain velmora_testsupport ${test_layers} PNG::PNG)
  endif()
  if(area IN_LIST GAMES)
    velmora_game_harness(${program} ${area})
    target_link_libraries(${program} PRIVATE velmora_testmemory)
    if(TARGET velmora_testsupport_${area})
      target_link_libraries(${program} PRIVATE velmora_testsupport_${area})
    endif()
  endif()
  # The other settings every test needs are made by the test main (tests/support/TestMain.cpp).
  # The tests that run programs wait on what the screen shows: their waits end as soon as the
  # condition holds but may together take the whole wait budget of a test (900 s, tests/support/
  # TestSupport.h) on a loaded machine, so their timeout is above it.
  # A game's tests include a bot playing a whole game, several minutes on a loaded machine.
  if(area IN_LIST VELMORA_TEST_AREAS_RUNNING_PROGRAMS)
    set(test_timeout 1020)
  elseif(area IN_LIST GAMES)
    set(test_timeout 600)
  else()
    set(test_timeout 300)
  endif()
  set(properties TIMEOUT ${test_timeout})
  set(display_properties "")
  if(NOT area IN_LIST VELMORA_TEST_AREAS_WITHOUT_DISPLAY)
    set(display_properties FIXTURES_REQUIRED VelmoraDisplay
      ENVIRONMENT VELMORA_TEST_DISPLAY_FILE=${display_dir}/display)
    list(APPEND properties ${display_properties})
  endif()
  # The games' tests share names (BotGameTest, PlayerTest …): a test named twice would take the
  # properties of the other, so a game's tests carry its name.
  # CTest starts tests in decreasing COST (until it has measured them in that build folder): the
  # longest, a bot playing a whole game and the programs driven end to end, come first, so that
  # a parallel run does not end waiting on one of them alone.
  if(area IN_LIST GAMES)
    velmora_test_groups(${program} PREFIX "${area}." FILTER "${VELMORA_TESTS_WHOLE_GAME}"
      PROPERTIES ${properties} COST ${VELMORA_TEST_COST_WHOLE_GAME})
    velmora_test_groups(${program} PREFIX "${area}." FILTER "-${VELMORA_TESTS_WHOLE_GAME}"
      GROUP_SIZE ${VELMORA_TEST_GROUP_SIZE} PROPERTIES ${properties})
  elseif(area STREQUAL "endtoend")
    velmora_test_groups(${program} PROPERTIES ${properties} COST ${VELMORA_TEST_COST_WHOLE_GAME})
  else()
    velmora_test_groups(${program} GROUP_SIZE ${VELMORA_TEST_GROUP_SIZE} PROPERTIES ${properties})
  endif()
  if(area IN_LIST VELMORA_TEST_AREAS_RUN_WHOLE)
    # Under testgroup as a group of every test: each test keeps its limit, the run the groups'.
    add_test(NAME ${program}.WholeShuffled COMMAND testgroup ${test_timeout} ${VELMORA_TEST_GROUP_SECONDS_MAX}
      $<TARGET_FILE:${program}> --gtest_shuffle)
    math(EXPR whole_timeout "${VELMORA_TEST_GROUP_SECONDS_MAX} + ${VELMORA_TEST_GROUP_GRACE_SECONDS}")
    set_tests_properties(${program}.WholeShuffled PROPERTIES ${display_properties} TIMEOUT ${whole_timeout}
      COST ${VELMORA_TEST_COST_RUN_WHOLE})
  endif()
endforeach()

# The tool tests run the programs they check, and the sound and platform tests to see a test that
# needs a fresh process pass after one that set its process up otherwise.
if(TARGET toolsTests)
  add_dependencies(toolsTests imgdump fontbake texconv engine-demo demoart soundTests platformTests)
  # The font tests measure the typeface itself to compare the baked spacing with it.
  target_link_libraries(toolsTests PRIVATE PkgConfig::FREETYPE)
  # The build-rule test configures the project with CMake; the whole-number test compiles a file
  # with the project's compiler.
  target_compile_definitions(toolsTests PRIVATE VELMORA_CMAKE="${CMAKE_COMMAND}"
    VELMORA_CXX="${CMAKE_CXX_COMPILER}")
endif()
# The data tests run the tools they check; the GUI tests bake fonts; the frame's tests hold the
# base frame forms and run the program on its data; the arcade layer's tests run its tools.
if(TARGET dataTests)
  add_dependencies(dataTests datacheck datpack datdump texconv fontbake sndenc mapmake)
  # Each game's data test checks its set with the game's constants table.
  foreach(game ${GAMES})
    if(TARGET velmora_constants_${game})
      target_link_libraries(dataTests PRIVATE velmora_constants_${game})
    endif()
  endforeach()
endif()
if(TARGET GUITests)
  add_dependencies(GUITests fontbake)
endif()
if(TARGET frameTests)
  velmora_game_harness(frameTests tavelin)
  add_dependencies(frameTests tavelin)
endif()
# The end-to-end tests drive the game programs on their data, and compare the pictures of the
# engine demo and the level viewer with their references.
if(TARGET endtoendTests)
  add_dependencies(endtoendTests tavelin corvath dusmere pellivar quenlow rastiva selvane umbrith vornview engine-demo)
endif()
if(TARGET VornTests)
  target_include_directories(VornTests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  add_dependencies(VornTests mapmake vornview)
endif()
# The games' kit tested on its own: the kit over the frame (with the base form of every frame
# operation but the main menu's layer, which starts a game: the program has its own stand-in) and
# the engine, no game's library; its world tests use the world tests' fixture, which makes maps
# with mapmake.
if(TARGET commonTests)
  set(common_forms ${VELMORA_FRAME_FORMS_BASE})
  list(REMOVE_ITEM common_forms frame/forms/MainMenuLayer.cpp)
  foreach(form ${common_forms})
    velmora_form_library(${form} "" library)
    target_link_libraries(commonTests PRIVATE ${library})
  endforeach()
  target_link_libraries(commonTests PRIVATE velmora_game_common velmora_frame velmora_testmemory)
  target_include_directories(commonTests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  add_dependencies(commonTests mapmake)
endif()
