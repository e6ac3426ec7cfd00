#pragma once
// Quenlow's constants from "Scripts/Consts": every key the playing screen reads at Init, with its
// kind, its check and the field it is stored in, listed once in KeysGet in the order the screen
// reads them. The playing screen reads through ReadAll; the data tests and datacheck's Quenlow
// module check a data set with the same table and, through Check, every level of "LevelData"
// (QuenlowLevelData). A plain record (no engine state); main thread only.
//
// Failures: ReadAll warns once, naming the key and the value, for each key missing or holding a
// value the game cannot use, and stores a value it can (ConstReader): "ThrottledUpdateInterval",
// the length of the chunks the update is cut into, missing or 0 reads as 5; a camera flight longer
// than 10 s or a bonus state longer than 30 s reads as its safe value; a paddle speed or
// acceleration below 100 reads as 100. WorldFit bounds the keys a level's world bounds: a chunk or
// a speed bonus that leaves a ball of that world no speed (see QuenlowLevelData), and a ball's face
// tolerance that takes a hit on the middle of the paddle's or an enemy's face for a hit on its
// side, are warned once, naming the key, and read as their safe values. Each returns the number of
// faults and changes no document.

#include "CameraConstants.h"
#include "ConstReader.h"
#include "Point3.h"
#include "Vorn/VornLevelCheck.h"

#include <vector>

namespace Velmora
{
class JSONValue;
struct QuenlowLevelData;
struct QuenlowLevelRoom;

struct QuenlowConstants : ConstRecord<QuenlowConstants>, CameraConstants
{
    // The table over this record's fields (the camera's after "CameraHeightDefault").
    std::vector<ConstKey> KeysGet();
    // ReadAll into a record of its own, then LevelRead of every level of the level list and of
    // "LevelData" (datacheck's module; the worlds are found through theFiles), and "LevelData"
    // against the level list (LevelDataPaths::CountCheck).
    static int Check(JSONValue* document);
    // The keys whose bounds a level's world sets, fitted to the room of level index (see the
    // class comment); the number of faults.
    int WorldFit(const QuenlowLevelRoom& room, int index);
    // Element index of "LevelData" read as the game sets its level up, in its world (a shape
    // without a definition: none known, nothing fitted): WorldFit, then the level's Read and
    // LayoutCheck in the room of the fitted constants; the number of faults.
    int LevelRead(JSONValue* document, int index, const VornLevelCheck::Shape& world,
                  QuenlowLevelData* level);
    // The longest time a ball moves in one step: a chunk, stretched by the speed bonus.
    float BallStepMsGet() const;

    // Read and not used.
    float CAMERA_HEIGHT_DEFAULT = 0.0f;
    unsigned CAMERA_DEATH_DURATION = 0;
    Point3<float> CAMERA_ZOOM_LOOK_AT_OFFSET;
    Point3<float> CAMERA_ZOOM_OFFSET;
    Point3<float> CAMERA_DEATH_MIDDLE_OFFSET;
    Point3<float> CAMERA_DEATH_END_OFFSET;
    float PLAYER_SCORE_SCROLL = 0.0f;
    float PLAYER_SCORE_SCALE_RATE = 0.0f;
    float PLAYER_SCORE_MAXIMUM_SCALE_OFFSET = 0.0f;
    float PLAYER_MOVEMENT_ACCELERATION = 0.0f;
    float PLAYER_MOVEMENT_DECELERATION = 0.0f;
    float PLAYER_MAX_VELOCITY = 0.0f;
    // The near share of the board's depth the paddle may use, from 0 to 1.
    float PLAYER_BOUNDS_DEPTH_PERCENT = 0.0f;
    float PLAYER_LOOK_AT_FACTOR = 0.0f;
    float PLAYER_GHOST_MOVEMENT_ACCELERATION = 0.0f;
    Point3<float> PLAYER_GHOST_OFFSET;
    float PLAYER_HELPER_VELOCITY = 0.0f;
    Point3<float> PLAYER_HELPER_OFFSET;
    unsigned PLAYER_WEAPON_FIRE_INTERVAL = 0;
    float PLAYER_BOTTOM_OFFSET = 0.0f;
    int BALL_MAX_COUNT = 0;
    unsigned BALL_TIME_TO_MAX_SPEED = 0;
    unsigned THROTTLED_UPDATE_INTERVAL = 0;
    int ENEMY_SPAWN_MAX_TRIES = 0;
    // At most half the narrowest side of the paddle's and the enemies' collision boxes (WorldFit).
    float COLLISION_TOLERANCE = 0.0f;
    float BONUS_SPEED = 0.0f;
    float BONUS_SPEED_FACTOR = 0.0f;
    float BONUS_BULLET_SPEED = 0.0f;
    unsigned BONUS_BAD_STATE_TIME = 0;
    unsigned BONUS_SPEED_STATE_TIME = 0;
    unsigned BONUS_FREEZE_STATE_TIME = 0;
    unsigned BONUS_MAGNET_STATE_TIME = 0;
    unsigned BONUS_WEAPON_STATE_TIME = 0;
    unsigned BONUS_ZOOM_STATE_TIME = 0;
};
} // namespace Velmora
