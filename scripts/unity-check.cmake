# Included after project() by scripts/unity-check.py (CMAKE_PROJECT_INCLUDE): once every target
# is defined, each one compiles all of its files as one unit, whatever its own unity settings, so
# that the check meets every pair of files a batch could hold together.
function(velmora_unity_check_all directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE 0)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    velmora_unity_check_all(${subdirectory})
  endforeach()
endfunction()

if(CMAKE_SOURCE_DIR STREQUAL PROJECT_SOURCE_DIR)
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL velmora_unity_check_all ${CMAKE_SOURCE_DIR})
endif()
