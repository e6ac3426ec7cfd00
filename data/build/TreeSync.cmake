cmake_minimum_required(VERSION 3.25)
# cmake -DTREE=FOLDER -DMANIFEST=FILE -DSOURCES=FILE -P TreeSync.cmake
# Makes FOLDER hold the tree the manifest lists (one relative name a line), each file a copy of
# the file on the same line of SOURCES; a file whose content is already right is left as it is.
# Every other file under FOLDER but the archive is removed, so that a deleted source leaves
# nothing behind in the packed tree.
file(STRINGS ${MANIFEST} keep)
file(STRINGS ${SOURCES} sources)
list(LENGTH keep count)
list(LENGTH sources source_count)
if(NOT count EQUAL source_count)
  message(FATAL_ERROR "TreeSync: ${MANIFEST} names ${count} files but ${SOURCES} ${source_count}")
endif()
foreach(name from IN ZIP_LISTS keep sources)
  set(to ${TREE}/${name})
  get_filename_component(folder ${to} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${from} ${to} ONLY_IF_DIFFERENT)
endforeach()
file(GLOB_RECURSE present RELATIVE ${TREE} LIST_DIRECTORIES false ${TREE}/*)
foreach(name ${present})
  if(NOT name IN_LIST keep AND NOT name STREQUAL "resource.dat" AND NOT name STREQUAL "resource.dat.tmp")
    file(REMOVE ${TREE}/${name})
  endif()
endforeach()
