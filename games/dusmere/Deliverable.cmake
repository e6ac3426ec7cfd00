# Dusmere: its game and the later frame forms (VELMORA_FRAME_FORMS_DUSMERE), with the first toolkit.
velmora_add_deliverable(dusmere GAME dusmere TOOLKIT first FORMS ${VELMORA_FRAME_FORMS_DUSMERE})
