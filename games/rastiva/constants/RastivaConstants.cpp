#include "RastivaConstants.h"

#include "Debug.h"
#include "JSONValue.h"
#include "RastivaLevelData.h"

#include <cstring>

namespace Velmora
{
namespace
{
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

// An interval reduced modulo itself: 0 becomes 1, warned when the key is there; 0 or 1.
int IntervalMend(JSONValue* document, const char* key, unsigned* interval)
{
    if (*interval > 0)
    {
        return 0;
    }
    *interval = 1;
    if (!document || !document->ElementGet(key))
    {
        return 0; // the table has warned of the missing key
    }
    WarningPrintf("Constant \"%s\" is 0; it reads as 1.\n", key);
    return 1;
}
} // namespace

std::vector<ConstKey> RastivaConstants::KeysGet()
{
    using namespace ConstTableNames;
    return {
        {"CameraHeightDefault", NUMBER, NONE, &CAMERA_HEIGHT_DEFAULT},
        {"CameraFlyinDuration", MS, POSITIVE, &CAMERA_FLYIN_DURATION},
        {"CameraFlyoutDuration", MS, POSITIVE, &CAMERA_FLYOUT_DURATION},
        {"CameraLookAtOffset", POINT, NONE, &CAMERA_LOOK_AT_OFFSET},
        {"CameraOffset", POINT, NONE, &CAMERA_OFFSET},
        {"CameraFlyinStartOffset", POINT, NONE, &CAMERA_FLYIN_START_OFFSET},
        {"CameraFlyinMiddleOffset", POINT, NONE, &CAMERA_FLYIN_MIDDLE_OFFSET},
        {"CameraFlyoutMiddleOffset", POINT, NONE, &CAMERA_FLYOUT_MIDDLE_OFFSET},
        {"CameraFlyoutEndOffset", POINT, NONE, &CAMERA_FLYOUT_END_OFFSET},
        {"PlayerMovementDuration", MS, POSITIVE, &PLAYER_MOVEMENT_DURATION},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET},
        {"PlayerSpinFlipTime", MS, NONE, &PLAYER_SPIN_FLIP_TIME},
        {"PlayerSpinDuration", MS, NONE, &PLAYER_SPIN_DURATION},
        {"PlayerFlyoutDuration", MS, NONE, &PLAYER_FLYOUT_DURATION},
        // 0 is mended by RulesApply, with its own warning.
        {"PlayerRotationDelay", MS, NONE, &PLAYER_ROTATION_DELAY},
        {"PlayerSpinDelay", MS, NONE, &PLAYER_SPIN_DELAY},
        {"FireworksBox", ConstKind::BOX3, POSITIVE, &FIREWORKS_BOX},
        {"FireworksCount", INTEGER, POSITIVE, &FIREWORKS_COUNT},
        {"FilledBoxScore1", INTEGER, POSITIVE, &FILLED_BOX_SCORE_1},
        {"FilledBoxScore2", INTEGER, POSITIVE, &FILLED_BOX_SCORE_2},
        {"FilledStarScore", INTEGER, POSITIVE, &FILLED_STAR_SCORE},
        {"FilledBulbScore", INTEGER, POSITIVE, &FILLED_BULB_SCORE},
        // 0 is mended by RulesApply, with its own warning.
        {"DustParticleEmitterDelay", MS, NONE, &DUST_PARTICLE_EMITTER_DELAY},
        {"NPCStartPositionOffset", POINT, NONE, &NPC_START_POSITION_OFFSET},
        {"NPCInitTime", MS, POSITIVE, &NPC_INIT_TIME},
        {"NPCTransitionDurationDefault", MS, POSITIVE, &NPC_TRANSITION_DURATION_DEFAULT},
        {"NPCTransitionDurationFast", MS, POSITIVE, &NPC_TRANSITION_DURATION_FAST},
        {"NPCMovementAscent", NUMBER, POSITIVE, &NPC_MOVEMENT_ASCENT},
        {"NPCFallStartVelocity", NUMBER, NONE, &NPC_FALL_START_VELOCITY},
    };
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

int RastivaConstants::RulesApply(JSONValue* document)
{
    return IntervalMend(document, "PlayerRotationDelay", &PLAYER_ROTATION_DELAY) +
           IntervalMend(document, "PlayerSpinDelay", &PLAYER_SPIN_DELAY) +
           IntervalMend(document, "DustParticleEmitterDelay", &DUST_PARTICLE_EMITTER_DELAY);
}
} // namespace Velmora
