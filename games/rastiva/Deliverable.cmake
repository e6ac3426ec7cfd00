# Rastiva: its game, its own main menu start, the one-tune menu update it shares with Quenlow and
# the later frame forms, with the first toolkit.
velmora_add_deliverable(rastiva GAME rastiva TOOLKIT first FORMS
  frame/forms/CursorSimpleInitImageOnly.cpp frame/forms/CursorSimpleDrawLoaded.cpp
  frame/forms/MainUpdateLater.cpp frame/forms/LoadingScreenRun.cpp
  games/rastiva/forms/MainMenuInit.cpp frame/forms/MainMenuUpdateMusic6.cpp
  frame/forms/MainMenuDeinitBackgroundOff.cpp frame/forms/MainMenuLayer.cpp
  frame/forms/SetupMenuLayerMenuChange.cpp frame/forms/HighScoresScreenInit.cpp)
