# Pellivar: its game and the later frame forms, two of them its own (games/pellivar/forms/),
# with the first toolkit.
set(VELMORA_FRAME_FORMS_PELLIVAR frame/forms/CursorSimpleInitImageOnly.cpp
  frame/forms/CursorSimpleDrawLoaded.cpp frame/forms/MainUpdateLater.cpp frame/forms/LoadingScreenRun.cpp
  games/pellivar/forms/HighScoresScreenInit.cpp games/pellivar/forms/MainMenuInit.cpp
  frame/forms/MainMenuUpdateMusic.cpp frame/forms/MainMenuDeinitBackgroundOff.cpp
  frame/forms/MainMenuLayer.cpp frame/forms/SetupMenuLayerMenuChange.cpp)
velmora_add_deliverable(pellivar GAME pellivar TOOLKIT first FORMS ${VELMORA_FRAME_FORMS_PELLIVAR})
