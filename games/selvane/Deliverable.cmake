# Selvane: its game, its own three-step main menu and the base form of every other frame operation.
velmora_add_deliverable(selvane GAME selvane FORMS
  frame/forms/CursorSimpleInit.cpp frame/forms/CursorSimpleDraw.cpp
  frame/forms/MainUpdateInit.cpp frame/forms/MainUpdateRun.cpp frame/forms/LoadingScreenRun.cpp
  games/selvane/forms/MainMenuInit.cpp frame/forms/MainMenuUpdate.cpp
  games/selvane/forms/MainMenuDeinit.cpp games/selvane/forms/MainMenuLayer.cpp
  frame/forms/SetupMenuLayer.cpp frame/forms/HighScoresScreenInit.cpp)
