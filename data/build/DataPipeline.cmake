# The game-data pipeline: makes each game's data tree from the sources and packs it.
#
# velmora_game_data(GAME COMMON_DIR GAME_DIR OUTPUT_DIR WORK_DIR)
#   Every file under COMMON_DIR and GAME_DIR (GAME_DIR may be missing) becomes one file of the
#   tree OUTPUT_DIR, by the rules of data/README.md; a file of GAME_DIR replaces the common file
#   of the same built name. The tree is packed into OUTPUT_DIR/resource.dat. The target
#   data_GAME makes it all and is part of the default build. Products of common sources are made
#   once in WORK_DIR/common and shared by every game.
#
# The tools are named by these variables (a target name or a program path each):
#   VELMORA_DATA_DATPACK, VELMORA_DATA_TEXCONV, VELMORA_DATA_FONTBAKE, VELMORA_DATA_SNDENC,
#   VELMORA_DATA_MAPMAKE.

set(VELMORA_DATA_SCRIPT_DIR ${CMAKE_CURRENT_LIST_DIR})

# The program of a tool variable (generator expression for a target) and what to depend on.
function(velmora_data_tool variable out_program out_depends)
  set(tool ${${variable}})
  if(TARGET ${tool})
    set(${out_program} "$<TARGET_FILE:${tool}>" PARENT_SCOPE)
    set(${out_depends} ${tool} PARENT_SCOPE)
  else()
    set(${out_program} "${tool}" PARENT_SCOPE)
    set(${out_depends} "" PARENT_SCOPE)
  endif()
endfunction()

# The built name of a source (relative path) and how it is made.
function(velmora_data_rule relative out_name out_kind)
  set(kind copy)
  set(name ${relative})
  if(relative MATCHES "^(.*)\\.img\\.svg$")
    set(kind svgimg)
    set(name "${CMAKE_MATCH_1}.img")
  elseif(relative MATCHES "^(.*)\\.tex\\.svg$")
    set(kind svgtex)
    set(name "${CMAKE_MATCH_1}.tex")
  elseif(relative MATCHES "^(.*)\\.svg$")
    set(kind svg)
    set(name "${CMAKE_MATCH_1}.png")
  elseif(relative MATCHES "^(.*)\\.sox$")
    set(kind sox)
    set(name "${CMAKE_MATCH_1}.wav")
  elseif(relative MATCHES "^(.*)\\.abc$")
    set(kind abc)
    set(name "${CMAKE_MATCH_1}.snd")
  elseif(relative MATCHES "^(.*)\\.map\\.txt$")
    set(kind map)
    set(name "${CMAKE_MATCH_1}.map")
  elseif(relative MATCHES "^(.*)\\.font$")
    set(kind font)
    set(name "${CMAKE_MATCH_1}.json")
  endif()
  set(${out_name} ${name} PARENT_SCOPE)
  set(${out_kind} ${kind} PARENT_SCOPE)
endfunction()

# Adds the command that makes one product; returns the product's files.
function(velmora_data_product kind source product out_files)
  set(files ${product})
  set(tool_depends "")
  set(tool "")
  if(kind STREQUAL "svgimg" OR kind STREQUAL "svgtex")
    velmora_data_tool(VELMORA_DATA_TEXCONV tool tool_depends)
  elseif(kind STREQUAL "abc")
    velmora_data_tool(VELMORA_DATA_SNDENC tool tool_depends)
  elseif(kind STREQUAL "map")
    velmora_data_tool(VELMORA_DATA_MAPMAKE tool tool_depends)
  elseif(kind STREQUAL "font")
    velmora_data_tool(VELMORA_DATA_FONTBAKE tool tool_depends)
    string(REGEX REPLACE "\\.json$" ".png" picture ${product})
    list(APPEND files ${picture})
  endif()
  file(RELATIVE_PATH shown ${VELMORA_DATA_SHOWN_ROOT} ${source})
  add_custom_command(OUTPUT ${files}
    COMMAND bash ${VELMORA_DATA_SCRIPT_DIR}/make-data.sh ${kind} ${source} ${product} ${tool}
    DEPENDS ${source} ${VELMORA_DATA_SCRIPT_DIR}/make-data.sh ${VELMORA_DATA_SCRIPT_DIR}/tune.py
            ${tool_depends}
    COMMENT "Data: ${shown}"
    VERBATIM)
  set(${out_files} ${files} PARENT_SCOPE)
endfunction()

# Every source of one set: for each built name, the file the tree takes it from.
function(velmora_data_set set_dir product_dir out_names)
  set(names "")
  if(NOT IS_DIRECTORY ${set_dir})
    set(${out_names} "" PARENT_SCOPE)
    return()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${set_dir} CONFIGURE_DEPENDS ${set_dir}/*)
  list(SORT sources)
  foreach(relative ${sources})
    velmora_data_rule(${relative} name kind)
    if(kind STREQUAL "copy")
      set(files ${set_dir}/${relative})
      set(built_names ${name})
    else()
      get_property(made GLOBAL PROPERTY VELMORA_DATA_MADE_${product_dir}/${name})
      if(NOT made)
        velmora_data_product(${kind} ${set_dir}/${relative} ${product_dir}/${name} files)
        set_property(GLOBAL PROPERTY VELMORA_DATA_MADE_${product_dir}/${name} "${files}")
      else()
        set(files ${made})
      endif()
      set(built_names ${name})
      if(kind STREQUAL "font")
        string(REGEX REPLACE "\\.json$" ".png" picture ${name})
        list(APPEND built_names ${picture})
      endif()
    endif()
    foreach(built file IN ZIP_LISTS built_names files)
      list(APPEND names ${built})
      set(VELMORA_DATA_FROM_${built} ${file} PARENT_SCOPE)
    endforeach()
  endforeach()
  set(${out_names} ${names} PARENT_SCOPE)
endfunction()

# Writes the list, one item a line, to path, touching the file only when its text changes.
function(velmora_data_list_write path items)
  string(REPLACE ";" "\n" text "${items}")
  file(WRITE ${path}.new "${text}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${path}.new ${path})
endfunction()

function(velmora_game_data game common_dir game_dir output_dir work_dir)
  if(NOT DEFINED VELMORA_DATA_SHOWN_ROOT)
    get_filename_component(VELMORA_DATA_SHOWN_ROOT ${common_dir} DIRECTORY)
  endif()
  velmora_data_set(${common_dir} ${work_dir}/common common_names)
  # Common products are made by one target that every game waits for, so that parallel builds
  # of several games never make the same file at once.
  if(NOT TARGET data_common)
    set(products "")
    foreach(name ${common_names})
      list(APPEND products ${VELMORA_DATA_FROM_${name}})
    endforeach()
    add_custom_target(data_common DEPENDS ${products})
  endif()
  velmora_data_set(${game_dir} ${work_dir}/${game} game_names)
  # The game's files win; names are unique in the tree.
  set(names ${common_names} ${game_names})
  list(REMOVE_DUPLICATES names)
  list(SORT names)
  set(from_files "")
  foreach(name ${names})
    list(APPEND from_files ${VELMORA_DATA_FROM_${name}})
  endforeach()

  # The manifest lists the tree and the sources list where each of its files comes from; packing
  # first brings the tree up to date with them (a file is copied when its content differs, and
  # files no longer made are removed). Both live with the build system's own files, made anew by
  # every configuration.
  set(manifest ${CMAKE_BINARY_DIR}/CMakeFiles/velmora-data-${game}.manifest)
  set(sources_list ${CMAKE_BINARY_DIR}/CMakeFiles/velmora-data-${game}.sources)
  velmora_data_list_write(${manifest} "${names}")
  velmora_data_list_write(${sources_list} "${from_files}")
  velmora_data_tool(VELMORA_DATA_DATPACK datpack datpack_depends)
  set(archive ${output_dir}/resource.dat)
  add_custom_command(OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -DTREE=${output_dir} -DMANIFEST=${manifest} -DSOURCES=${sources_list}
            -P ${VELMORA_DATA_SCRIPT_DIR}/TreeSync.cmake
    COMMAND ${datpack} ${output_dir} ${archive}
    DEPENDS ${from_files} ${manifest} ${sources_list} ${datpack_depends} ${VELMORA_DATA_SCRIPT_DIR}/TreeSync.cmake
    COMMENT "Data: packing ${game}"
    VERBATIM)
  add_custom_target(data_${game} ALL DEPENDS ${archive})
  add_dependencies(data_${game} data_common)
endfunction()
