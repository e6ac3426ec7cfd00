# Tavelin: its game and the base form of every frame operation.
velmora_add_deliverable(tavelin GAME tavelin FORMS ${VELMORA_FRAME_FORMS_BASE})
