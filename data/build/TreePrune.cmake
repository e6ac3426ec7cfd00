cmake_minimum_required(VERSION 3.25)
# cmake -DTREE=FOLDER -DMANIFEST=FILE -P TreePrune.cmake
# Removes every file under FOLDER that the manifest (one relative name a line) does not list,
# except the archive, so that a deleted source leaves nothing behind in the packed tree.
file(STRINGS ${MANIFEST} keep)
file(GLOB_RECURSE present RELATIVE ${TREE} LIST_DIRECTORIES false ${TREE}/*)
foreach(name ${present})
  if(NOT name IN_LIST keep AND NOT name STREQUAL "resource.dat" AND NOT name STREQUAL "resource.dat.tmp")
    file(REMOVE ${TREE}/${name})
  endif()
endforeach()
