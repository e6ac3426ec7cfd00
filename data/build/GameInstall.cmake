# velmora_game_install(GAME TREE ICON_DIR WORK_DIR)
#   Installs the program GAME into bin/, beside its archive TREE/resource.dat in
#   share/velmora/GAME/ (where the program looks for it), with a desktop entry
#   share/applications/velmora-GAME.desktop and its icon
#   share/icons/hicolor/256x256/apps/velmora-GAME.png, rendered from ICON_DIR/GAME.svg
#   (256 x 256) by the target desktop_GAME. The entry's name is the game's "WindowTitle"
#   (data/GAME/Scripts/Consts.json), else the game's folder name capitalised. Without a program
#   GAME only the archive is installed.

set(VELMORA_DESKTOP_SCRIPT_DIR ${CMAKE_CURRENT_LIST_DIR})
set(VELMORA_ICON_SIZE 256x256)

# The name a game shows: its window title.
function(velmora_game_title game out_title)
  string(SUBSTRING ${game} 0 1 first)
  string(SUBSTRING ${game} 1 -1 rest)
  string(TOUPPER ${first} first)
  set(title "${first}${rest}")
  set(consts ${CMAKE_SOURCE_DIR}/data/${game}/Scripts/Consts.json)
  if(EXISTS ${consts})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${consts})
    file(READ ${consts} text)
    string(JSON window ERROR_VARIABLE error GET "${text}" WindowTitle)
    if(NOT error AND window)
      set(title "${window}")
    endif()
  endif()
  set(${out_title} "${title}" PARENT_SCOPE)
endfunction()

function(velmora_game_install game tree icon_dir work_dir)
  set(icon_source ${icon_dir}/${game}.svg)
  if(NOT EXISTS ${icon_source})
    message(FATAL_ERROR "The game ${game} needs its desktop icon: draw ${icon_source} (256 x 256)")
  endif()
  set(icon ${work_dir}/desktop/velmora-${game}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND bash ${VELMORA_DESKTOP_SCRIPT_DIR}/make-data.sh svg ${icon_source} ${icon}
    DEPENDS ${icon_source} ${VELMORA_DESKTOP_SCRIPT_DIR}/make-data.sh
    COMMENT "Data: desktop icon of ${game}"
    VERBATIM)
  add_custom_target(desktop_${game} ALL DEPENDS ${icon})

  velmora_game_title(${game} VELMORA_DESKTOP_NAME)
  set(VELMORA_DESKTOP_PROGRAM ${game})
  set(entry ${work_dir}/desktop/velmora-${game}.desktop)
  configure_file(${icon_dir}/game.desktop.in ${entry} @ONLY)

  install(FILES ${tree}/resource.dat DESTINATION share/velmora/${game})
  # The entry only with the program it starts.
  if(TARGET ${game})
    install(TARGETS ${game} RUNTIME DESTINATION bin)
    install(FILES ${entry} DESTINATION share/applications)
    install(FILES ${icon} DESTINATION share/icons/hicolor/${VELMORA_ICON_SIZE}/apps)
  endif()
endfunction()
