#include "UmbrithConstants.h"

#include "UmbrithLevelData.h"

namespace Velmora
{
std::vector<ConstKey> UmbrithConstants::KeysGet()
{
    using namespace ConstTableNames;
    return {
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
        // A divisor while spinning: 0 spins without flips.
        {"PlayerSpinFlipTime", MS, POSITIVE, &PLAYER_SPIN_FLIP_TIME},
        {"PlayerSpinDuration", MS, POSITIVE, &PLAYER_SPIN_DURATION},
        {"PlayerFlyoutDuration", MS, POSITIVE, &PLAYER_FLYOUT_DURATION},
        // At 0 the time bonus would never count the time down.
        {"PlayerTimeBonusIncrement", INTEGER, POSITIVE, &PLAYER_TIME_BONUS_INCREMENT},
        {"PlayerTimeBonusFactor", NUMBER, POSITIVE, &PLAYER_TIME_BONUS_FACTOR},
        {"PlayerBlinkAnimationPercent", INTEGER, RANGE, &PLAYER_BLINK_ANIMATION_PERCENT, 0.0f, 100.0f},
        {"PlayerDewlapAnimationPercent", INTEGER, RANGE, &PLAYER_DEWLAP_ANIMATION_PERCENT, 0.0f, 100.0f},
        {"PlayerTongueAnimationPercent", INTEGER, RANGE, &PLAYER_TONGUE_ANIMATION_PERCENT, 0.0f, 100.0f},
        {"FireworksBox", ConstKind::BOX3, POSITIVE, &FIREWORKS_BOX},
        {"FireworksCount", INTEGER, POSITIVE, &FIREWORKS_COUNT},
        {"BonusDropTime", MS, POSITIVE, &BONUS_DROP_TIME},
        {"BonusDropChance", INTEGER, RANGE, &BONUS_DROP_CHANCE, 0.0f, 100.0f},
        // A divisor of the fade: 0 uses a bonus up as it lands.
        {"BonusLiveTime", MS, POSITIVE, &BONUS_LIVE_TIME},
        // 1 or less lands at the first contact.
        {"BonusBounceCount", INTEGER, RANGE, &BONUS_BOUNCE_COUNT, 0.0f, 100.0f},
        {"BonusPoints", INTEGER, POSITIVE, &BONUS_POINTS},
        {"BonusFrozenTime", MS, POSITIVE, &BONUS_FROZEN_TIME},
        {"BonusTime", INTEGER, POSITIVE, &BONUS_TIME},
        // A factor on the hop's progress: 0 would hold the player in mid-hop.
        {"BonusSpeedUpFactor", NUMBER, POSITIVE, &BONUS_SPEED_UP_FACTOR},
        {"BonusSpeedDownFactor", NUMBER, POSITIVE, &BONUS_SPEED_DOWN_FACTOR},
        {"BonusTrafficFactor", NUMBER, POSITIVE, &BONUS_TRAFFIC_FACTOR},
    };
}

int UmbrithConstants::Check(JSONValue* document)
{
    UmbrithConstants scratch;
    return scratch.ReadAll(document) + UmbrithLevelData::CheckAll(document);
}
} // namespace Velmora
