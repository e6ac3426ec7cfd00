# velmora_test_groups(PROGRAM [PREFIX prefix] [FILTER filter] [GROUP_SIZE n] [PROPERTIES ...])
#
# Registers the GoogleTest tests of PROGRAM with CTest in groups: the tests of one suite (at most
# GROUP_SIZE of them, default 1: one test a group) run in one process of PROGRAM, as the CTest
# test PREFIX<Suite> (PREFIX<Suite>.<Test> for a group of one; PREFIX<Suite>#<k> when the suite
# is split). A test process costs its start and end (the sanitizers' set-up and leak check, the
# libraries' loading, the display's first connection) once for the group. Each test still starts
# from its own fixture and gets its own wait budget. The list is read from the program after each
# build, as GoogleTest's own discovery does; FILTER is a GoogleTest filter of the tests to register.
#
# The group runs under testgroup (support/TestGroupRun.cpp): a test still running at the TIMEOUT
# given (per test), when the group has run its own limit (the TIMEOUT times the group's size,
# at most VELMORA_TEST_GROUP_SECONDS_MAX when set) or when the whole test run reaches its end
# (VELMORA_TEST_RUN_END in the environment, as scripts/test.sh sets it) is named and stopped; after
# a crash or a stop the tests of the group that did not run are named. CTest's TIMEOUT of the
# group leaves testgroup the time to do so.
set(VELMORA_TEST_GROUPS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestGroupsWrite.cmake)
# The time CTest gives a group beyond its limit: testgroup stops it and lists the tests not run.
set(VELMORA_TEST_GROUP_GRACE_SECONDS 90)
if(NOT TARGET testgroup)
  add_executable(testgroup ${CMAKE_CURRENT_LIST_DIR}/support/TestGroupRun.cpp)
endif()

function(velmora_test_groups program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;FILTER;GROUP_SIZE" "PROPERTIES")
  if(NOT arg_GROUP_SIZE)
    set(arg_GROUP_SIZE 1)
  endif()
  get_property(counter TARGET ${program} PROPERTY VELMORA_TEST_GROUPS_COUNT)
  if(NOT counter)
    set(counter 0)
  endif()
  math(EXPR counter "${counter} + 1")
  set_property(TARGET ${program} PROPERTY VELMORA_TEST_GROUPS_COUNT ${counter})
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${program}_groups${counter})
  # The properties as CTest reads them, each value bracket-quoted; TIMEOUT is given per group.
  set(properties "")
  set(timeout 0)
  set(take_timeout FALSE)
  foreach(value ${arg_PROPERTIES})
    if(take_timeout)
      set(timeout ${value})
      set(take_timeout FALSE)
    elseif(value STREQUAL "TIMEOUT")
      set(take_timeout TRUE)
    else()
      string(APPEND properties " [==[${value}]==]")
    endif()
  endforeach()
  file(WRITE ${base}_include.cmake
    "set(velmora_group_properties${properties})\n"
    "if(EXISTS [==[${base}_tests.cmake]==])\n"
    "  include([==[${base}_tests.cmake]==])\n"
    "else()\n"
    "  add_test(${program}_NOT_BUILT ${program}_NOT_BUILT)\n"
    "endif()\n")
  add_dependencies(${program} testgroup)
  add_custom_command(TARGET ${program} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${program}> -D RUNNER=$<TARGET_FILE:testgroup>
            -D PREFIX=${arg_PREFIX} -D FILTER=${arg_FILTER} -D GROUP_SIZE=${arg_GROUP_SIZE} -D TIMEOUT=${timeout}
            -D GROUP_TIMEOUT_MAX=${VELMORA_TEST_GROUP_SECONDS_MAX} -D GRACE=${VELMORA_TEST_GROUP_GRACE_SECONDS}
            -D OUT=${base}_tests.cmake -P ${VELMORA_TEST_GROUPS_SCRIPT}
    BYPRODUCTS ${base}_tests.cmake
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()

# velmora_program_test(NAME name SECONDS seconds COMMAND command... [PROPERTIES ...])
#
# Registers a program that is not a GoogleTest program (a tool run on data) as the CTest test
# NAME, run whole under testgroup as its one test: past SECONDS, or at the whole run's end, it is
# named and stopped, as a group's test is. CTest's TIMEOUT leaves testgroup the time to do so.
function(velmora_program_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;SECONDS" "COMMAND;PROPERTIES")
  add_test(NAME ${arg_NAME} COMMAND $<TARGET_FILE:testgroup> --name ${arg_NAME} ${arg_SECONDS} 0
           ${arg_COMMAND})
  math(EXPR timeout "${arg_SECONDS} + ${VELMORA_TEST_GROUP_GRACE_SECONDS}")
  set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT ${timeout} ${arg_PROPERTIES})
endfunction()
