#include "RastivaConstants.h"

#include "Debug.h"
#include "Fireworks.h"
#include "JSONValue.h"
#include "RastivaLevelData.h"

#include <cstring>

namespace Velmora
{
namespace
{
// The longest hop, of the player or of an NPC, and an NPC's drop onto the start: the game is
// played a hop at a time, and an NPC must reach the landscape while the level lasts.
const float HOP_DURATION_MAX = 2000.0f;
// The longest camera flight: the level waits for the fly-in to start and for the fly-out to end.
const float CAMERA_FLIGHT_MAX = 10000.0f;
// The fastest rise of an NPC that starts to fall (units per second, upwards): at most a second
// up (it falls at 50 per second squared), so that it comes down below the ground and is retired.
const float FALL_START_VELOCITY_MAX = 50.0f;

// A child of a widget layout's "Children" by name, or null.
JSONValue* ChildFind(JSONValue* layout, const char* name)
{
    JSONValue* children = layout->Get("Children");
    for (int i = 0; children->ArrayCheck() && i < children->SizeGet(); i++)
    {
        const char* childName = *children->Get(i)->Get("Name");
        if (childName && strcmp(childName, name) == 0)
        {
            return children->Get(i);
        }
    }
    return nullptr;
}

// Warns unless the layout at key has a child of that name and layout type; 0 or 1.
int ChildCheck(JSONValue* layout, const char* key, const char* name, const char* type)
{
    JSONValue* child = ChildFind(layout, name);
    const char* childType = child ? static_cast<const char*>(*child->Get("Type")) : nullptr;
    if (childType && strcmp(childType, type) == 0)
    {
        return 0;
    }
    WarningPrintf("Constant \"%s\" has no child \"%s\" of type \"%s\"; the tally cannot show it.\n", key,
                  name, type);
    return 1;
}

// Warns unless key holds an object (a widget layout); 0 or 1.
int WidgetLayoutCheck(JSONValue* document, const char* key)
{
    JSONValue* layout = document ? document->ElementGet(key) : nullptr;
    if (layout && layout->ObjectCheck())
    {
        return 0;
    }
    WarningPrintf("Constant \"%s\" is not a widget layout; the tally cannot be shown.\n", key);
    return 1;
}
} // namespace

std::vector<ConstKey> RastivaConstants::KeysGet()
{
    using namespace ConstTableNames;
    std::vector<ConstKey> keys = {
        {"CameraHeightDefault", NUMBER, NONE, &CAMERA_HEIGHT_DEFAULT},
    };
    std::vector<ConstKey> camera = CameraKeysGet();
    for (ConstKey& entry : camera)
    {
        entry.high = entry.kind == MS ? CAMERA_FLIGHT_MAX : entry.high;
    }
    keys.insert(keys.end(), camera.begin(), camera.end());
    const std::vector<ConstKey> rest = {
        {"PlayerMovementDuration", MS, POSITIVE, &PLAYER_MOVEMENT_DURATION, 300, 0, HOP_DURATION_MAX},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL, 1.5},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE, 0.002},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, 0.3},
        {"PlayerSpinFlipTime", MS, NONE, &PLAYER_SPIN_FLIP_TIME},
        {"PlayerSpinDuration", MS, NONE, &PLAYER_SPIN_DURATION},
        {"PlayerFlyoutDuration", MS, NONE, &PLAYER_FLYOUT_DURATION},
        // Intervals the animations take modulo.
        {"PlayerRotationDelay", MS, POSITIVE, &PLAYER_ROTATION_DELAY, 14},
        {"PlayerSpinDelay", MS, POSITIVE, &PLAYER_SPIN_DELAY, 40},
        {"FireworksBox", ConstKind::BOX3, POSITIVE, &FIREWORKS_BOX, "-50|20|-40|100|50|30"},
        {"FireworksCount", INTEGER, POSITIVE, &FIREWORKS_COUNT, 10, 0, Fireworks::COUNT_MAX},
        {"FilledBoxScore1", INTEGER, POSITIVE, &FILLED_BOX_SCORE_1, 25},
        {"FilledBoxScore2", INTEGER, POSITIVE, &FILLED_BOX_SCORE_2, 25},
        {"FilledStarScore", INTEGER, POSITIVE, &FILLED_STAR_SCORE, 30},
        {"FilledBulbScore", INTEGER, POSITIVE, &FILLED_BULB_SCORE, 40},
        // An interval the dust takes modulo.
        {"DustParticleEmitterDelay", MS, POSITIVE, &DUST_PARTICLE_EMITTER_DELAY, 120},
        {"NPCStartPositionOffset", POINT, NONE, &NPC_START_POSITION_OFFSET, "0|60|0"},
        {"NPCInitTime", MS, POSITIVE, &NPC_INIT_TIME, 900, 0, HOP_DURATION_MAX},
        {"NPCTransitionDurationDefault", MS, POSITIVE, &NPC_TRANSITION_DURATION_DEFAULT, 620, 0,
         HOP_DURATION_MAX},
        {"NPCTransitionDurationFast", MS, POSITIVE, &NPC_TRANSITION_DURATION_FAST, 380, 0, HOP_DURATION_MAX},
        {"NPCMovementAscent", NUMBER, POSITIVE, &NPC_MOVEMENT_ASCENT, 6},
        {"NPCFallStartVelocity", NUMBER, RANGE, &NPC_FALL_START_VELOCITY, 0, -ConstReader::VALUE_MAX,
         FALL_START_VELOCITY_MAX},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

int RastivaConstants::Check(JSONValue* document)
{
    RastivaConstants scratch;
    return scratch.ReadAll(document) + TallyLinesCheck(document) + RastivaLevelData::CheckAll(document);
}

int RastivaConstants::TallyLinesCheck(JSONValue* document)
{
    int faults = 0;
    if (WidgetLayoutCheck(document, "BonusLine") == 0)
    {
        JSONValue* line = document->Get("BonusLine");
        faults += ChildCheck(line, "BonusLine", "Icon", "Sprite");
        faults += ChildCheck(line, "BonusLine", "ModifierText", "Label");
        faults += ChildCheck(line, "BonusLine", "AmountText", "Label");
    }
    else
    {
        faults++;
    }
    if (WidgetLayoutCheck(document, "TotalLine") == 0)
    {
        faults += ChildCheck(document->Get("TotalLine"), "TotalLine", "TotalText", "Label");
    }
    else
    {
        faults++;
    }
    return faults;
}
} // namespace Velmora
