# Umbrith: its game, its own main menu start, the one-tune menu update (with its own tune), the
# later cursor and frame-loop forms and the set-up screen's "Sounds/MenuChange".
velmora_add_deliverable(umbrith GAME umbrith FORMS
  frame/forms/CursorSimpleInitImageOnly.cpp frame/forms/CursorSimpleDrawLoaded.cpp
  frame/forms/MainUpdateLater.cpp frame/forms/LoadingScreenRun.cpp
  games/umbrith/forms/MainMenuInit.cpp frame/forms/MainMenuUpdateMusic6.cpp
  frame/forms/MainMenuDeinit.cpp frame/forms/MainMenuLayer.cpp
  frame/forms/SetupMenuLayerMenuChange.cpp frame/forms/HighScoresScreenInit.cpp)
