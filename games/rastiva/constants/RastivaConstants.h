#pragma once
// Rastiva's constants from "Scripts/Consts": every key the playing screen reads at Init, with its
// kind, its check and the field it is stored in, listed once in KeysGet in the order the screen
// reads them. The playing screen reads through ReadAll; the data tests and datacheck's Rastiva
// module check a data set with the same table and, through Check, the tally's widget
// specifications "BonusLine" and "TotalLine" and every level of "LevelData" (RastivaLevelData).
// A plain record (no engine state); main thread only.
//
// Failures: ReadAll warns once, naming the key and the value, for each key missing or holding a
// value the game cannot use, and stores a value it can (ConstReader): the three intervals the game
// reduces modulo themselves ("PlayerRotationDelay", "PlayerSpinDelay", "DustParticleEmitterDelay")
// missing or 0 read as their safe values; a hop or an NPC's drop longer than 2 s, a camera flight
// longer than 10 s read as their safe values; an NPC's fall starting faster than 50 upwards reads
// as 50. It returns the number of faults and changes no document.

#include "Box3.h"
#include "CameraConstants.h"
#include "ConstReader.h"
#include "Point3.h"

#include <vector>

namespace Velmora
{
class JSONValue;

struct RastivaConstants : ConstRecord<RastivaConstants>, CameraConstants
{
    // The table over this record's fields (the camera's after "CameraHeightDefault").
    std::vector<ConstKey> KeysGet();
    // ReadAll into a record of its own, then the tally's widget specifications and every level of
    // "LevelData" (datacheck's module); the number of faults.
    static int Check(JSONValue* document);
    // "BonusLine" must be a container specification with the children "Icon" (a sprite),
    // "ModifierText" and "AmountText" (labels), "TotalLine" one with "TotalText" (a label); each
    // fault warned, naming the key; the number of faults.
    static int TallyLinesCheck(JSONValue* document);

    // Read and not used.
    float CAMERA_HEIGHT_DEFAULT = 0.0f;
    unsigned PLAYER_MOVEMENT_DURATION = 0;
    float PLAYER_SCORE_SCROLL = 0.0f;
    float PLAYER_SCORE_SCALE_RATE = 0.0f;
    float PLAYER_SCORE_MAXIMUM_SCALE_OFFSET = 0.0f;
    // Read and not used.
    unsigned PLAYER_SPIN_FLIP_TIME = 0;
    unsigned PLAYER_SPIN_DURATION = 0;
    unsigned PLAYER_FLYOUT_DURATION = 0;
    // At least 1 after ReadAll.
    unsigned PLAYER_ROTATION_DELAY = 0;
    unsigned PLAYER_SPIN_DELAY = 0;
    // x, y, z, width, height, depth from the player.
    Box3<float> FIREWORKS_BOX;
    int FIREWORKS_COUNT = 0;
    int FILLED_BOX_SCORE_1 = 0;
    int FILLED_BOX_SCORE_2 = 0;
    int FILLED_STAR_SCORE = 0;
    int FILLED_BULB_SCORE = 0;
    // At least 1 after ReadAll.
    unsigned DUST_PARTICLE_EMITTER_DELAY = 0;
    Point3<float> NPC_START_POSITION_OFFSET;
    unsigned NPC_INIT_TIME = 0;
    unsigned NPC_TRANSITION_DURATION_DEFAULT = 0;
    unsigned NPC_TRANSITION_DURATION_FAST = 0;
    float NPC_MOVEMENT_ASCENT = 0.0f;
    float NPC_FALL_START_VELOCITY = 0.0f;
};
} // namespace Velmora
