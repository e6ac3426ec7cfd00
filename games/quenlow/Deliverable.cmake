# Quenlow: its game, its own main menu start, the one-tune menu update it shares with Rastiva and
# the base form of every other frame operation, with the set-up screen's "Sounds/MenuChange".
velmora_add_deliverable(quenlow GAME quenlow FORMS
  frame/forms/CursorSimpleInit.cpp frame/forms/CursorSimpleDraw.cpp
  frame/forms/MainUpdateInit.cpp frame/forms/MainUpdateRun.cpp frame/forms/LoadingScreenRun.cpp
  games/quenlow/forms/MainMenuInit.cpp frame/forms/MainMenuUpdateMusic6.cpp
  frame/forms/MainMenuDeinit.cpp frame/forms/MainMenuLayer.cpp
  frame/forms/SetupMenuLayerMenuChange.cpp frame/forms/HighScoresScreenInit.cpp)
