#include "UmbrithConstants.h"

#include "Fireworks.h"
#include "UmbrithLevelData.h"

namespace Velmora
{
std::vector<ConstKey> UmbrithConstants::KeysGet()
{
    using namespace ConstTableNames;
    // A share of the time left becomes points as a whole number: the factor's bound keeps it
    // within an int.
    const float TIME_BONUS_FACTOR_MAX = 10.0f;
    std::vector<ConstKey> keys = CameraKeysGet();
    const std::vector<ConstKey> rest = {
        {"PlayerMovementDuration", MS, POSITIVE, &PLAYER_MOVEMENT_DURATION, HOP_DURATION_SAFE, 0,
         HOP_DURATION_MAX},
        // Points per millisecond: at or below 0 the shown score would never reach the score.
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL, 3},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE, 0.002},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, 0.3},
        // A divisor while spinning.
        {"PlayerSpinFlipTime", MS, POSITIVE, &PLAYER_SPIN_FLIP_TIME, 90},
        {"PlayerSpinDuration", MS, POSITIVE, &PLAYER_SPIN_DURATION, 1300, 0, HELD_STATE_DURATION_MAX},
        {"PlayerFlyoutDuration", MS, POSITIVE, &PLAYER_FLYOUT_DURATION, 1300, 0, HELD_STATE_DURATION_MAX},
        // At 0 the time bonus would never count the time down.
        {"PlayerTimeBonusIncrement", INTEGER, POSITIVE, &PLAYER_TIME_BONUS_INCREMENT, 15},
        {"PlayerTimeBonusFactor", NUMBER, POSITIVE, &PLAYER_TIME_BONUS_FACTOR, 0.1, 0, TIME_BONUS_FACTOR_MAX},
        {"PlayerBlinkAnimationPercent", INTEGER, RANGE, &PLAYER_BLINK_ANIMATION_PERCENT, 25, 0, 100},
        {"PlayerDewlapAnimationPercent", INTEGER, RANGE, &PLAYER_DEWLAP_ANIMATION_PERCENT, 15, 0, 100},
        {"PlayerTongueAnimationPercent", INTEGER, RANGE, &PLAYER_TONGUE_ANIMATION_PERCENT, 15, 0, 100},
        {"FireworksBox", ConstKind::BOX3, POSITIVE, &FIREWORKS_BOX, "-100|50|-100|200|60|60"},
        {"FireworksCount", INTEGER, POSITIVE, &FIREWORKS_COUNT, 9, 0, Fireworks::COUNT_MAX},
        {"BonusDropTime", MS, POSITIVE, &BONUS_DROP_TIME, 4500},
        {"BonusDropChance", INTEGER, RANGE, &BONUS_DROP_CHANCE, 65, 0, 100},
        // A divisor of the fade: 0 would use a bonus up as it lands.
        {"BonusLiveTime", MS, POSITIVE, &BONUS_LIVE_TIME, 9000},
        // 1 or less lands at the first contact.
        {"BonusBounceCount", INTEGER, RANGE, &BONUS_BOUNCE_COUNT, 3, 0, 100},
        {"BonusPoints", INTEGER, POSITIVE, &BONUS_POINTS, 1000},
        {"BonusFrozenTime", MS, POSITIVE, &BONUS_FROZEN_TIME, 4000},
        {"BonusTime", INTEGER, POSITIVE, &BONUS_TIME, 15000},
        // A factor on the hop's progress: 0 would hold the player in mid-hop.
        {"BonusSpeedUpFactor", NUMBER, POSITIVE, &BONUS_SPEED_UP_FACTOR, 1.6},
        {"BonusSpeedDownFactor", NUMBER, RANGE, &BONUS_SPEED_DOWN_FACTOR, 0.6, SPEED_DOWN_FACTOR_MIN, 1},
        {"BonusTrafficFactor", NUMBER, RANGE, &BONUS_TRAFFIC_FACTOR, 1.6, TRAFFIC_FACTOR_MIN,
         TRAFFIC_FACTOR_MAX},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

int UmbrithConstants::Check(JSONValue* document)
{
    UmbrithConstants scratch;
    const int faults = scratch.ReadAll(document);
    return faults + UmbrithLevelData::CheckAll(document, scratch);
}
} // namespace Velmora
