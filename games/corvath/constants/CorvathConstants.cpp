#include "CorvathConstants.h"

#include "CameraConstants.h"
#include "CorvathFiles.h"
#include "Debug.h"
#include "CorvathLevelRules.h"
#include "Fireworks.h"
#include "JSONValue.h"
#include "WholeNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace Velmora
{
const Point3<float> CorvathConstants::OUT_OF_PLAY_POSITION(9999.99f, 9999.9f, 9999.9f);

namespace
{
// The keys of each weapon's entry, by path: "PlayerBulletDef/<i>/<field>".
const char* const PLAYER_SPEED_KEYS[CorvathConstants::WEAPON_TYPES] = {
    "PlayerBulletDef/0/Speed", "PlayerBulletDef/1/Speed", "PlayerBulletDef/2/Speed",
    "PlayerBulletDef/3/Speed"};
const char* const PLAYER_DELAY_KEYS[CorvathConstants::WEAPON_TYPES] = {
    "PlayerBulletDef/0/Delay", "PlayerBulletDef/1/Delay", "PlayerBulletDef/2/Delay",
    "PlayerBulletDef/3/Delay"};
const char* const PLAYER_AMMO_KEYS[CorvathConstants::WEAPON_TYPES] = {
    "PlayerBulletDef/0/Ammo", "PlayerBulletDef/1/Ammo", "PlayerBulletDef/2/Ammo", "PlayerBulletDef/3/Ammo"};
const char* const ENEMY_SPEED_KEYS[CorvathConstants::WEAPON_TYPES] = {
    "EnemyBulletDef/0/Speed", "EnemyBulletDef/1/Speed", "EnemyBulletDef/2/Speed", "EnemyBulletDef/3/Speed"};
const char* const ENEMY_DELAY_KEYS[CorvathConstants::WEAPON_TYPES] = {
    "EnemyBulletDef/0/Delay", "EnemyBulletDef/1/Delay", "EnemyBulletDef/2/Delay", "EnemyBulletDef/3/Delay"};
// The play strip's edges, safe when either is not a number or they do not make a strip.
const float WARP_BOUNDARY_LEFT_SAFE = 384.0f;
const float WARP_BOUNDARY_RIGHT_SAFE = 2304.0f;
const float ACCELERATION_SAFE = 1100.0f;
const float DECELERATION_SAFE = 420.0f;
// The ship's top speed: it crosses the strip within a minute or so, and a 128 ms slice moves it less
// than a formation place (200).
const float SHIP_SPEED_MIN = 50.0f;
const float SHIP_SPEED_MAX = 1500.0f;
// A shot's speed: its step in a 16 ms frame (40) stays shorter than the narrowest enemy with the
// shot, so that no step passes through its target.
const float SHOT_SPEED_MAX = 2500.0f;
// The longest wait between two of the ship's shots, in ms.
const float SHOT_DELAY_MAX = 2000.0f;

const char* const FORMATION_DATA_KEY = "EnemyFomationData";
// The formations the game ships with, each level's three rows from the farthest lane: the levels'
// own when the constants hold none the rules can use.
const std::vector<int> SHIPPED_FORMATIONS[][CorvathConstants::FORMATION_ROWS] = {
    {{0, 1, 0, 0, 1, 0, 0, 1}, {0, 0, 1, 0, 0, 2, 0, 1}, {1, 2, 0, 0, 0, 0, 0, 0, 2, 1}},
    {{2, 1, 5, 0, 1, 2}, {1, 0, 5, 0, 2, 5, 0, 1}, {3, 1, 0, 0, 0, 0, 0, 0, 1, 2}},
    {{3, 5, 12, 5, 3, 0, 1}, {6, 2, 0, 8, 2, 6, 0, 4}, {1, 4, 0, 0, 0, 0, 0, 0, 4, 3}},
    {{4, 6, 11, 6, 4, 3, 0, 12}, {8, 3, 9, 0, 9, 3, 8, 5}, {2, 8, 3, 0, 0, 0, 0, 0, 8, 2}},
    {{7, 11, 4, 13, 4, 11, 7, 12}, {9, 6, 8, 3, 8, 6, 9, 5}, {4, 3, 8, 0, 0, 0, 0, 3, 8, 4}},
    {{11, 7, 13, 8, 13, 7, 11, 6}, {10, 4, 9, 11, 9, 4, 10, 3, 12}, {5, 4, 3, 0, 0, 0, 0, 3, 4, 8}},
    {{13, 11, 8, 10, 8, 11, 13, 7, 6}, {9, 12, 7, 11, 7, 12, 9, 4, 10}, {6, 3, 4, 0, 0, 0, 0, 4, 3, 5}},
    {{11, 13, 10, 11, 8, 11, 10, 13, 11, 7},
     {10, 8, 12, 9, 7, 9, 12, 8, 10, 6},
     {6, 4, 3, 0, 0, 0, 0, 3, 4, 7}},
};
const int SHIPPED_FORMATION_COUNT =
    static_cast<int>(sizeof(SHIPPED_FORMATIONS) / sizeof(SHIPPED_FORMATIONS[0]));

// A length measured against the strip: above limit, one warning naming the key, its value and the
// limit (what), and the value becomes the limit; the number of faults.
int StripShareMend(const char* key, float* value, float limit, const char* what, const char* outcome)
{
    if (*value <= limit)
    {
        return 0;
    }
    WarningPrintf("Constant \"%s\" is %.7g, above %s %.7g; it reads as %.7g: %s.\n", key,
                  static_cast<double>(*value), what, static_cast<double>(limit), static_cast<double>(limit),
                  outcome);
    *value = limit;
    return 1;
}
} // namespace

std::vector<ConstKey> CorvathConstants::KeysGet()
{
    using namespace ConstTableNames;
    // A chance in percent, read as an unsigned.
    const ConstKind PERCENT = ConstKind::MILLISECONDS;
    std::vector<ConstKey> keys = {
        {CorvathFiles::FONT_KEYS[0], TEXT, NONE, &GAME_FONT},
        {"TextTransition", ConstKind::MEMBER, NONE, &TEXT_TRANSITION},
        {"CameraLookAtOffset", POINT, NONE, &CAMERA_LOOK_AT_OFFSET, "0|10|0"},
        {"CameraOffset", POINT, NONE, &CAMERA_OFFSET, "0|80|860"},
        {"CameraFlyinDuration", MS, POSITIVE, &CAMERA_FLYIN_DURATION, 3000, 0,
         CameraConstants::FLIGHT_DURATION_MAX},
        {"CameraFlyinStartOffset", POINT, NONE, &CAMERA_FLYIN_START_OFFSET, "0|1100|250"},
        {"CameraFlyinMiddleOffset", POINT, NONE, &CAMERA_FLYIN_MIDDLE_OFFSET, "-900|320|400"},
        {"CameraTargetYMax", NUMBER, NONE, &CAMERA_TARGET_Y_MAX},
        {"CameraTargetYMin", NUMBER, NONE, &CAMERA_TARGET_Y_MIN},
        {"PlayerAcceleration", NUMBER, POSITIVE, &PLAYER_ACCELERATION, ACCELERATION_SAFE},
        {"PlayerDeceleration", NUMBER, POSITIVE, &PLAYER_DECELERATION, DECELERATION_SAFE},
        {"PlayerMaxVelocity", NUMBER, RANGE, &PLAYER_MAX_VELOCITY, 440, SHIP_SPEED_MIN, SHIP_SPEED_MAX},
        // The strip's edges are checked together after the table (RulesApply).
        {"PlayerWarpBoundaryLeft", NUMBER, NONE, &PLAYER_WARP_BOUNDARY_LEFT, WARP_BOUNDARY_LEFT_SAFE},
        {"PlayerWarpBoundaryRight", NUMBER, NONE, &PLAYER_WARP_BOUNDARY_RIGHT, WARP_BOUNDARY_RIGHT_SAFE},
        // A divisor of the minimap.
        {"PlayerBoundaryTop", NUMBER, POSITIVE, &PLAYER_BOUNDARY_TOP, 330},
        {"PlayerScoreScroll", NUMBER, POSITIVE, &PLAYER_SCORE_SCROLL, 1},
        {"PlayerScoreScaleRate", NUMBER, POSITIVE, &PLAYER_SCORE_SCALE_RATE, 0.002},
        {"PlayerScoreMaximumScaleOffset", NUMBER, POSITIVE, &PLAYER_SCORE_MAXIMUM_SCALE_OFFSET, 0.25},
        {"SnowChance", PERCENT, RANGE, &SNOW_CHANCE, 30, 0, 100},
        // Both ranges are bounded by the strip's width after the table (RulesApply).
        {"EnemyBulletLifeDistance", NUMBER, POSITIVE, &ENEMY_BULLET_LIFE_DISTANCE, 640},
        {"PlayerBulletLifeDistance", NUMBER, POSITIVE, &PLAYER_BULLET_LIFE_DISTANCE, 560},
    };
    // An enemy weapon may stand still (speed 0); the ship's single weapon has no ammunition.
    for (int i = 0; i < WEAPON_TYPES; i++)
    {
        keys.push_back({ENEMY_SPEED_KEYS[i], NUMBER, RANGE, &ENEMY_BULLET_SPEED[i], 0, 0, SHOT_SPEED_MAX});
        keys.push_back({ENEMY_DELAY_KEYS[i], MS, POSITIVE, &ENEMY_BULLET_DELAY[i], 1500});
    }
    for (int i = 0; i < WEAPON_TYPES; i++)
    {
        keys.push_back(
            {PLAYER_SPEED_KEYS[i], NUMBER, POSITIVE, &PLAYER_BULLET_SPEED[i], 900, 0, SHOT_SPEED_MAX});
        keys.push_back({PLAYER_DELAY_KEYS[i], MS, POSITIVE, &PLAYER_BULLET_DELAY[i], 200, 0, SHOT_DELAY_MAX});
        // 0: no ammunition to count.
        keys.push_back(
            {PLAYER_AMMO_KEYS[i], INTEGER, RANGE, &PLAYER_WEAPON_AMMO[i], 0, 0, ConstReader::VALUE_MAX});
    }
    const std::vector<ConstKey> rest = {
        {"AlienMovementDuration", MS, POSITIVE, &ALIEN_MOVEMTNT_DURATION, 2400},
        {"AlienIdleTimeDurationMax", MS, POSITIVE, &ALIEN_IDLE_DURATION_MAX, 4000},
        {"AlienIdleTimeDurationMin", MS, POSITIVE, &ALIEN_IDLE_DURATION_MIN, 1500},
        // Bounded by half the strip's width after the table (RulesApply).
        {"AlienMovementMax", NUMBER, POSITIVE, &ALIEN_MOVEMTNT_MAX, 150},
        {"AlienMovementMin", NUMBER, POSITIVE, &ALIEN_MOVEMTNT_MIN, 50},
        {"AlienPoints", INTEGER, POSITIVE, &ALIEN_POINTS, 500},
        {"EnemyToPlayerRange", NUMBER, POSITIVE, &ENEMY_TO_PLAYER_RANGE, 460},
        {"EnemyPoints", INTEGER, POSITIVE, &ENEMY_POINTS, 150},
        {"PowerUpChance", PERCENT, RANGE, &POWER_UP_CHANCE, 12, 0, 100},
        {"PowerUpPoints", INTEGER, POSITIVE, &POWER_UP_POINTS, 250},
        {"FireworksBox", ConstKind::BOX3, POSITIVE, &FIREWORKS_BOX, "-160|40|0|320|220|1"},
        {"FireworksCount", INTEGER, POSITIVE, &FIREWORKS_COUNT, 6, 0, Fireworks::COUNT_MAX},
        // The enemies' wandering and dashing and the saucer's flight.
        {"MovingEnemyDxMax", MS, NONE, &MOVING_ENEMY_DX_MAX},
        {"MovingEnemyDyMax", MS, NONE, &MOVING_ENEMY_DY_MAX},
        {"MovingEnemyMoveDurationMax", MS, NONE, &MOVING_ENEMY_MOVE_DURATION_MAX},
        {"MovingEnemyWaitDurationMax", MS, NONE, &MOVING_ENEMY_WAIT_DURATION_MAX},
        {"FollowEnemyDestinaitonOffset", ConstKind::POINT2, NONE, &FOLLOW_ENEMY_DESTINATION_OFFSET},
        {"FollowEnemyReachDuration", NUMBER, NONE, &FOLLOW_ENEMY_REACH_DURATION},
        // Checked against the strip and its top after the table (RulesApply).
        {"UFOMovmentArea", ConstKind::BOX, NONE, &UFO_MOVEMENT_AREA},
        {"UFOEnemyVelocity", ConstKind::POINT2, NONE, &UFO_ENEMY_VELOCITY},
    };
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

bool CorvathConstants::FormationCodeRead(const JSONValue* value, int* code)
{
    *code = 0;
    if (!value || value->_valueType != JSONValue::TYPE_NUMBER)
    {
        return false;
    }
    // Compared as a double, before any conversion to int.
    const double truncated = std::trunc(value->NumberRawGet());
    if (!(truncated >= 0.0 && truncated <= FORMATION_CODE_MAX))
    {
        return false;
    }
    *code = static_cast<int>(truncated);
    // A fraction it drops (0.5 an empty place) is named, as every whole number read as another.
    WholeNumber::ExactCheck(value, "EnemyForces", 0.0, FORMATION_CODE_MAX, *code);
    return true;
}

float CorvathConstants::FormationPlaceXGet(int column) const
{
    return PLAYER_WARP_BOUNDARY_LEFT + FORMATION_EDGE_INSET + FORMATION_SPACING * static_cast<float>(column);
}

bool CorvathConstants::FormationPlaceCheck(int code, int column) const
{
    return reach.PlaceCheck(code, FormationPlaceXGet(column));
}

bool CorvathConstants::FormationDataUsableCheck(JSONValue* document)
{
    return document && document->Get(FORMATION_DATA_KEY)->ArrayCheck();
}

int CorvathConstants::FormationCountGet(JSONValue* document)
{
    return FormationDataUsableCheck(document) ? document->Get(FORMATION_DATA_KEY)->SizeGet()
                                              : SHIPPED_FORMATION_COUNT;
}

CorvathConstants::FormationRows CorvathConstants::FormationRowsGet(JSONValue* document, int index)
{
    FormationRows rows;
    if (!FormationDataUsableCheck(document))
    {
        if (index >= 0 && index < SHIPPED_FORMATION_COUNT)
        {
            std::copy(std::begin(SHIPPED_FORMATIONS[index]), std::end(SHIPPED_FORMATIONS[index]),
                      rows.begin());
        }
        return rows;
    }
    JSONValue* forces = document->Get(FORMATION_DATA_KEY)->Get(index)->Get("EnemyForces");
    for (int r = 0; r < FORMATION_ROWS && forces->ArrayCheck() && r < forces->SizeGet(); r++)
    {
        JSONValue* row = forces->Get(r);
        for (int c = 0; row->ArrayCheck() && c < row->SizeGet(); c++)
        {
            int code = 0;
            FormationCodeRead(row->Get(c), &code);
            rows[static_cast<size_t>(r)].push_back(code);
        }
    }
    return rows;
}

int CorvathConstants::FormationCheck(JSONValue* document)
{
    if (!FormationDataUsableCheck(document))
    {
        // Named in the file that holds it, else in the constants' own.
        JSONValue* held = document ? document->ElementGet(FORMATION_DATA_KEY) : nullptr;
        const char* file = "no constants";
        char path[WholeNumber::PATH_SIZE];
        if (document)
        {
            WholeNumber::PlaceGet(held ? held : document, FORMATION_DATA_KEY, &file, path, sizeof(path));
        }
        WarningOncePrintf("Constant \"%s\" in %s is %s, not a list of formations; the levels take the %d "
                          "formations the game ships with.\n",
                          FORMATION_DATA_KEY, file, held ? held->KindNameGet() : "missing",
                          SHIPPED_FORMATION_COUNT);
        return 1;
    }
    JSONValue* formations = document->Get(FORMATION_DATA_KEY);
    const int levels = formations->SizeGet();
    int faults = 0;
    for (int i = 0; i < levels; i++)
    {
        JSONValue* rows = formations->Get(i)->Get("EnemyForces");
        // The game reads three rows, one per lane.
        for (int r = 0; r < 3 && rows->ArrayCheck() && r < rows->SizeGet(); r++)
        {
            JSONValue* row = rows->Get(r);
            const int size = row->ArrayCheck() ? row->SizeGet() : 0;
            for (int c = 0; c < size; c++)
            {
                JSONValue* place = row->Get(c);
                int code = 0;
                if (FormationCodeRead(place, &code))
                {
                    continue;
                }
                faults++;
                char value[64];
                if (place->_valueType == JSONValue::TYPE_NUMBER)
                {
                    snprintf(value, sizeof(value), "%.10g", place->NumberRawGet());
                }
                else
                {
                    snprintf(value, sizeof(value), "not a number");
                }
                WarningPrintf("Constant \"EnemyFomationData/%d/EnemyForces/%d/%d\" is %s; no enemy has that "
                              "code (1 to %d, 0 for an empty place): the place stays empty.\n",
                              i, r, c, value, FORMATION_CODE_MAX);
            }
        }
    }
    return faults;
}

int CorvathConstants::FormationReachCheck(JSONValue* document, int index) const
{
    const FormationRows rows = FormationRowsGet(document, index);
    int faults = 0;
    for (int r = 0; r < FORMATION_ROWS; r++)
    {
        const std::vector<int>& row = rows[static_cast<size_t>(r)];
        int first = -1;
        int firstCode = 0;
        int beyond = 0;
        for (int c = 0; c < static_cast<int>(row.size()); c++)
        {
            const int code = row[static_cast<size_t>(c)];
            if (code != 0 && !FormationPlaceCheck(code, c))
            {
                firstCode = first < 0 ? code : firstCode;
                first = first < 0 ? c : first;
                beyond++;
            }
        }
        if (beyond == 0)
        {
            continue;
        }
        faults++;
        WarningPrintf(
            "Constant \"EnemyFomationData/%d/EnemyForces/%d\" has %d %s beyond the reach of the "
            "ship's shots (place %d at x %.7g; from the strip's right edge, \"PlayerWarpBoundaryRight\" "
            "%.7g, a shot of \"PlayerBulletLifeDistance\" %.7g touches it short of x %.7g): %s left out.\n",
            index, r, beyond, beyond == 1 ? "enemy" : "enemies", first,
            static_cast<double>(FormationPlaceXGet(first)), static_cast<double>(PLAYER_WARP_BOUNDARY_RIGHT),
            static_cast<double>(PLAYER_BULLET_LIFE_DISTANCE),
            static_cast<double>(reach.StandingReachGet(firstCode)), beyond == 1 ? "it is" : "they are");
    }
    return faults;
}

int CorvathConstants::Check(JSONValue* document)
{
    CorvathConstants scratch;
    const int faults = scratch.ReadAll(document);
    return faults + CorvathLevelRules::CheckAll(document, scratch);
}

int CorvathConstants::RulesApply(JSONValue* document)
{
    // The strip first: the other rules measure against it.
    const int strip = StripApply();
    return strip + MovementApply() + ReachApply() + FormationCheck(document);
}

int CorvathConstants::StripApply()
{
    return ConstReader::AboveMend("PlayerWarpBoundaryRight", &PLAYER_WARP_BOUNDARY_RIGHT,
                                  "PlayerWarpBoundaryLeft", &PLAYER_WARP_BOUNDARY_LEFT,
                                  WARP_BOUNDARY_RIGHT_SAFE, WARP_BOUNDARY_LEFT_SAFE,
                                  "the ship warps between those edges");
}

int CorvathConstants::MovementApply()
{
    // The braking comes off before the thrust goes on: a thrust no stronger never gathers speed.
    return ConstReader::AboveMend("PlayerAcceleration", &PLAYER_ACCELERATION, "PlayerDeceleration",
                                  &PLAYER_DECELERATION, ACCELERATION_SAFE, DECELERATION_SAFE,
                                  "the ship gathers speed");
}

int CorvathConstants::ReachApply()
{
    const float width = PLAYER_WARP_BOUNDARY_RIGHT - PLAYER_WARP_BOUNDARY_LEFT;
    // Shots fly on until their range is spent, holding the level's one pool of 256: beyond the
    // strip's width they hit nothing more and only keep the pool dry.
    int faults = 0;
    faults += StripShareMend("PlayerBulletLifeDistance", &PLAYER_BULLET_LIFE_DISTANCE, width,
                             "the strip's width", "a shot flies at most across the strip");
    faults += StripShareMend("EnemyBulletLifeDistance", &ENEMY_BULLET_LIFE_DISTANCE, width,
                             "the strip's width", "a shot flies at most across the strip");
    // An alien turns back at an edge: a walk longer than half the strip would leave it both ways.
    faults += StripShareMend("AlienMovementMax", &ALIEN_MOVEMTNT_MAX, width / 2.0f, "half the strip's width",
                             "an alien's walk stays on the strip");
    // Every saucer must pass where the ship flies, between the ground and the ship's top. Along x
    // one keeps its place outside the area and crosses the area from within it: the formation's
    // check names one that neither brings within the ship's reach.
    const Box2<float>& a = UFO_MOVEMENT_AREA;
    const float top = PLAYER_BOUNDARY_TOP;
    if (a.y <= top && a.y + a.height >= 0.0f && a.height > 0.0f)
    {
        return faults;
    }
    const Box2<float> used(PLAYER_WARP_BOUNDARY_LEFT, top * 0.5f, width, top * 0.4f);
    WarningPrintf("Constant \"UFOMovmentArea\" is \"%.7g|%.7g|%.7g|%.7g\"; it must reach between the ground "
                  "and \"PlayerBoundaryTop\" %.7g, with a height: it reads as \"%.7g|%.7g|%.7g|%.7g\".\n",
                  static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(a.width),
                  static_cast<double>(a.height), static_cast<double>(top), static_cast<double>(used.x),
                  static_cast<double>(used.y), static_cast<double>(used.width),
                  static_cast<double>(used.height));
    UFO_MOVEMENT_AREA = used;
    return faults + 1;
}
} // namespace Velmora
