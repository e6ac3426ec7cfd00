#pragma once
// Corvath's constants from "Scripts/Consts": every key the playing screen reads, with its kind,
// its check and the field it is stored in, listed once in KeysGet (the weapons' entries of
// "PlayerBulletDef" and "EnemyBulletDef" by path). The playing screen reads through ReadAll;
// the data tests and datacheck's Corvath module check a data set with the same table. A plain
// record (no engine state); main thread only.
//
// The keys the enemies use ("MovingEnemyDxMax" and the like) are read with the rest, once, so that
// each is checked and warned once.
//
// Failures: ReadAll warns once, naming the key and the value, for each key missing or holding a
// value the game cannot use, and stores a value it can (ConstReader); then a play strip whose right
// edge does not lie right of its left one is warned and both edges read as their safe values; a
// thrust no stronger than the braking, shot ranges beyond the strip's width, an alien walk beyond
// half of it and a saucers' area wholly off the ship's heights are warned and mended; and each
// formation place whose code names no enemy kind (it stays empty, as FormationCodeRead reads it
// for the levels) is warned, as are formations the rules cannot use (the levels then take the
// game's own). It returns the number of faults and changes no document. What depends
// on a level's world (the places the ship can reach, CorvathReach) is CorvathLevelRules'.

#include "Box2.h"
#include "Box3.h"
#include "ConstReader.h"
#include "CorvathReach.h"
#include "Point2.h"
#include "Point3.h"

#include <array>
#include <vector>

namespace Velmora
{
class JSONValue;

struct CorvathConstants : ConstRecord<CorvathConstants>
{
    // Where objects that are not in play wait.
    static const Point3<float> OUT_OF_PLAY_POSITION;

    static constexpr int WEAPON_TYPES = 4;
    // The formation codes that name an enemy kind run from 1 to this; 0 is an empty place.
    static constexpr int FORMATION_CODE_MAX = 13;

    // The code of one formation place (an element of a row of "EnemyFomationData/<i>/
    // EnemyForces"): true, with *code the number truncated toward 0, when that is 0 or names a
    // kind (a fraction so dropped is named once, WholeNumber); false, with *code 0 (an empty place),
    // for anything else: another number, however large, or a value that is no number. value may be
    // null (false).
    static bool FormationCodeRead(const JSONValue* value, int* code);
    // The formations the levels take (element level - 1, its "EnemyForces": three rows of codes,
    // the first for the farthest lane): the constants' "EnemyFomationData" when it is a list;
    // anything else (missing, null, a text, an object) the rules cannot use, and the levels take
    // the formations the game ships with (ReadAll warned, naming the key and its file).
    static bool FormationDataUsableCheck(JSONValue* document);
    // The number of formations the levels take.
    static int FormationCountGet(JSONValue* document);
    // Formation index's three rows, each place as FormationCodeRead reads it (0 for an empty
    // place); a row the formation lacks, or that is no list, is empty, and so are all three for an
    // index it has no formation for.
    static constexpr int FORMATION_ROWS = 3;
    using FormationRows = std::array<std::vector<int>, FORMATION_ROWS>;
    static FormationRows FormationRowsGet(JSONValue* document, int index);
    // A formation row's places: the first this far inside the strip's left edge, one every
    // FORMATION_SPACING, whatever the strip's width.
    static constexpr float FORMATION_EDGE_INSET = 50.0f;
    static constexpr float FORMATION_SPACING = 200.0f;
    // The x of a row's place column.
    float FormationPlaceXGet(int column) const;
    // Whether the enemy of code at a row's place column is placed: one the ship cannot destroy
    // (reach) would keep the level from ending.
    bool FormationPlaceCheck(int code, int column) const;

    // The table over this record's fields.
    std::vector<ConstKey> KeysGet();
    // ReadAll into a record of its own, then every level's rules against its world
    // (CorvathLevelRules::CheckAll; datacheck's module); the number of faults.
    static int Check(JSONValue* document);

    // One warning per row of formation index (level index + 1) that holds enemies the ship
    // cannot destroy (reach: they are left out); the number of faults.
    int FormationReachCheck(JSONValue* document, int index) const;

    // Owned by the constants document.
    const char* GAME_FONT = "";
    JSONValue* TEXT_TRANSITION = nullptr;
    Point3<float> CAMERA_LOOK_AT_OFFSET;
    Point3<float> CAMERA_OFFSET;
    unsigned CAMERA_FLYIN_DURATION = 0;
    Point3<float> CAMERA_FLYIN_START_OFFSET;
    Point3<float> CAMERA_FLYIN_MIDDLE_OFFSET;
    // Read and not used.
    float CAMERA_TARGET_Y_MAX = 0.0f;
    float CAMERA_TARGET_Y_MIN = 0.0f;
    float PLAYER_ACCELERATION = 0.0f;
    float PLAYER_DECELERATION = 0.0f;
    float PLAYER_MAX_VELOCITY = 0.0f;
    float PLAYER_WARP_BOUNDARY_LEFT = 0.0f;
    float PLAYER_WARP_BOUNDARY_RIGHT = 0.0f;
    float PLAYER_BOUNDARY_TOP = 0.0f;
    float PLAYER_SCORE_SCROLL = 0.0f;
    float PLAYER_SCORE_SCALE_RATE = 0.0f;
    float PLAYER_SCORE_MAXIMUM_SCALE_OFFSET = 0.0f;
    unsigned SNOW_CHANCE = 0;
    float ENEMY_BULLET_LIFE_DISTANCE = 0.0f;
    float PLAYER_BULLET_LIFE_DISTANCE = 0.0f;
    float ENEMY_BULLET_SPEED[WEAPON_TYPES] = {};
    unsigned ENEMY_BULLET_DELAY[WEAPON_TYPES] = {};
    float PLAYER_BULLET_SPEED[WEAPON_TYPES] = {};
    unsigned PLAYER_BULLET_DELAY[WEAPON_TYPES] = {};
    int PLAYER_WEAPON_AMMO[WEAPON_TYPES] = {};
    unsigned ALIEN_MOVEMTNT_DURATION = 0;
    unsigned ALIEN_IDLE_DURATION_MAX = 0;
    unsigned ALIEN_IDLE_DURATION_MIN = 0;
    float ALIEN_MOVEMTNT_MAX = 0.0f;
    float ALIEN_MOVEMTNT_MIN = 0.0f;
    int ALIEN_POINTS = 0;
    float ENEMY_TO_PLAYER_RANGE = 0.0f;
    int ENEMY_POINTS = 0;
    unsigned POWER_UP_CHANCE = 0;
    int POWER_UP_POINTS = 0;
    Box3<float> FIREWORKS_BOX;
    int FIREWORKS_COUNT = 0;
    // The enemies' wandering (distances and durations), dashing and the saucer's flight.
    unsigned MOVING_ENEMY_DX_MAX = 0;
    unsigned MOVING_ENEMY_DY_MAX = 0;
    unsigned MOVING_ENEMY_MOVE_DURATION_MAX = 0;
    unsigned MOVING_ENEMY_WAIT_DURATION_MAX = 0;
    Point2<float> FOLLOW_ENEMY_DESTINATION_OFFSET;
    float FOLLOW_ENEMY_REACH_DURATION = 0.0f;
    Box2<float> UFO_MOVEMENT_AREA;
    Point2<float> UFO_ENEMY_VELOCITY;
    // Where the ship destroys enemies in the level the record is for (CorvathLevelRules makes
    // it; without a level every place counts as within reach).
    CorvathReach reach;

private:
    friend struct ConstRecord<CorvathConstants>;
    // ReadAll's last step: the rules between keys; the number of faults, each warned and mended.
    int RulesApply(JSONValue* document);
    // The play strip's edges (the minimap divides by their distance).
    int StripApply();
    // A thrust that can gather speed.
    int MovementApply();
    // Shot ranges and alien walks within the strip, the saucers' area within the ship's heights.
    int ReachApply();
    // One warning for formations the rules cannot use, else one per place whose code names no
    // kind; their number.
    int FormationCheck(JSONValue* document);
};
} // namespace Velmora
