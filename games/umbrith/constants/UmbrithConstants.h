#pragma once
// Umbrith's constants from "Scripts/Consts": every key the playing screen reads at Init, with its
// kind, its check and the field it is stored in, listed once in KeysGet in the order the screen
// reads them. The playing screen reads through ReadAll; the data tests and datacheck's Umbrith
// module check a data set with the same table and, through Check, every level of "LevelData"
// (UmbrithLevelData). A plain record (no engine state); main thread only.
//
// Failures: ReadAll warns once, naming the key and the value, for each key missing or holding a
// value the game cannot use, and stores a value it can (ConstReader): "PlayerSpinFlipTime",
// "BonusLiveTime" and "PlayerTimeBonusIncrement" at or below 0 read as their safe values; a hop,
// a spin or a fly-out longer than its bound reads as its safe value; the slow and traffic bonuses'
// factors are held within their bounds. It returns the number of faults and changes no document.

#include "Box3.h"
#include "CameraConstants.h"
#include "ConstReader.h"
#include "Point3.h"

#include <vector>

namespace Velmora
{
class JSONValue;

struct UmbrithConstants : ConstRecord<UmbrithConstants>, CameraConstants
{
    // A hop lasts at most the shortest level time (a second: "Time" counts whole seconds).
    static constexpr unsigned HOP_DURATION_MAX = 1000;
    static constexpr unsigned HOP_DURATION_SAFE = 170;
    // The spin and the fly-out hold the game without the player: 10 s each at most.
    static constexpr unsigned HELD_STATE_DURATION_MAX = 10000;
    // The slow bonus makes a hop last at most four hops.
    static constexpr float SPEED_DOWN_FACTOR_MIN = 0.25f;
    // The traffic bonus speeds the vehicles up, at most twice: a lane's gaps, two hops long at its
    // own speed (UmbrithLevelData), keep one hop; slower vehicles would close them.
    static constexpr float TRAFFIC_FACTOR_MIN = 1.0f;
    static constexpr float TRAFFIC_FACTOR_MAX = 2.0f;

    // The table over this record's fields (the camera's first).
    std::vector<ConstKey> KeysGet();
    // ReadAll into a record of its own, then every level of "LevelData" (datacheck's module).
    static int Check(JSONValue* document);

    unsigned PLAYER_MOVEMENT_DURATION = 0;
    float PLAYER_SCORE_SCROLL = 0.0f;
    float PLAYER_SCORE_SCALE_RATE = 0.0f;
    float PLAYER_SCORE_MAXIMUM_SCALE_OFFSET = 0.0f;
    unsigned PLAYER_SPIN_FLIP_TIME = 0;
    unsigned PLAYER_SPIN_DURATION = 0;
    unsigned PLAYER_FLYOUT_DURATION = 0;
    int PLAYER_TIME_BONUS_INCREMENT = 0;
    float PLAYER_TIME_BONUS_FACTOR = 0.0f;
    int PLAYER_BLINK_ANIMATION_PERCENT = 0;
    int PLAYER_DEWLAP_ANIMATION_PERCENT = 0;
    int PLAYER_TONGUE_ANIMATION_PERCENT = 0;
    Box3<float> FIREWORKS_BOX;
    int FIREWORKS_COUNT = 0;
    unsigned BONUS_DROP_TIME = 0;
    int BONUS_DROP_CHANCE = 0;
    unsigned BONUS_LIVE_TIME = 0;
    int BONUS_BOUNCE_COUNT = 0;
    int BONUS_POINTS = 0;
    unsigned BONUS_FROZEN_TIME = 0;
    int BONUS_TIME = 0;
    float BONUS_SPEED_UP_FACTOR = 0.0f;
    float BONUS_SPEED_DOWN_FACTOR = 0.0f;
    float BONUS_TRAFFIC_FACTOR = 0.0f;
};
} // namespace Velmora
