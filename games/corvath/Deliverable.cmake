# Corvath: its game, its own main menu start and the frame forms it shares with later games.
velmora_add_deliverable(corvath GAME corvath FORMS
  frame/forms/CursorSimpleInitImageOnly.cpp frame/forms/CursorSimpleDraw.cpp
  frame/forms/MainUpdateInitUnseeded.cpp frame/forms/MainUpdateRun.cpp
  frame/forms/LoadingScreenRunSeeded.cpp
  games/corvath/forms/MainMenuInit.cpp frame/forms/MainMenuUpdate.cpp
  frame/forms/MainMenuDeinitBackgroundOff.cpp frame/forms/MainMenuLayer.cpp
  frame/forms/SetupMenuLayerMenuChange.cpp)
