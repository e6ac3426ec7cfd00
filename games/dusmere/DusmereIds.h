#pragma once
// Dusmere's numbers shared by its objects and its playing screen: the sound ids (entries of
// MainGame::SOUND_PATHS, in its order) and the template Numbers of the world sprites and cubes
// the hero meets.
// The playing screen inherits them (MainGame::SOUND_JUMP); an object names them here
// (DusmereIds::SOUND_JUMP) without including MainGame.h. It also holds the small rules the level
// check shares with the game: which doors a key opens, which way a door moves, which rhinos can be
// ridden, the step too high to cross and the wall a rider lowers. Constants and pure functions:
// never fails, any thread.

#include <cmath>

namespace Velmora
{
struct DusmereIds
{
    enum SoundId
    {
        SOUND_BIRD_JUMP = 0,
        SOUND_DESTROY_WALL,
        SOUND_EAT_GEM,
        SOUND_EAT_KEY,
        SOUND_EXTRA_LIFE,
        SOUND_GAME_START,
        SOUND_GLUE_TILE,
        SOUND_JUMP,
        SOUND_LEVEL_WIN,
        SOUND_PLAYER_DIE,
        SOUND_RHINO_JUMP,
        SOUND_RHINO_RIDE,
        SOUND_COUNT
    };
    // The name of the sprite template the hero is made from.
    static constexpr const char* HERO_TEMPLATE = "SpriteTemplate1";
    // The doors' cube Numbers; the last one rises when opened, the others sink.
    static const int DOOR_FIRST = 140;
    static const int DOOR_LAST = 143;
    // Keys from this Number on open the doors of DOOR_LAST.
    static const int KEY_FIRST = 20;
    static const int KEY_LAST_DOOR = 23;
    // The skill that makes a rhino rideable when it is 1.
    static const int RHINO_RIDEABLE_SKILL = 2;
    // Template Numbers of the hero's contacts and of the cubes it stands on.
    static bool KeyCheck(int number) { return number >= 20 && number <= 24; }
    static bool BoneCheck(int number) { return number >= 25 && number <= 30; }
    static bool RhinoCheck(int number) { return number >= 40 && number <= 59; }
    static bool BirdCheck(int number) { return number >= 60 && number <= 79; }
    static bool MonkeyCheck(int number) { return number >= 90 && number <= 101; }
    static bool DeadlySpriteCheck(int number) { return number >= 85 && number <= 89; }
    static bool DeadlyUnlessRidingCheck(int number) { return number >= 102 && number <= 113; }
    static bool DoorCubeCheck(int number) { return number >= 140 && number <= 143; }
    static bool WallCubeCheck(int number) { return number >= 150 && number <= 159; }
    static bool DeadlyCubeCheck(int number)
    {
        return (number >= 165 && number <= 169) || (number >= 175 && number <= 179);
    }
    static bool GlueCubeCheck(int number) { return number >= 170 && number <= 174; }
    static bool GoalCubeCheck(int number) { return number >= 180 && number <= 184; }
    // The Number of the doors a key opens (a key's Number).
    static int KeyDoorGet(int key)
    {
        return (key < KEY_LAST_DOOR ? key : KEY_LAST_DOOR) - KEY_FIRST + DOOR_FIRST;
    }
    static bool DoorRisesCheck(int door) { return door == DOOR_LAST; }
    // How far an opened door's cube has moved up (down when negative) once it stands still.
    static float DoorOpenedOffsetGet(int door, float distance)
    {
        return DoorRisesCheck(door) ? distance : -distance;
    }
    // A step between two cubes' shared edges (corners) that the hero, an animal or a barrel does not
    // cross (its guard strips hold it back).
    static bool StepTooHighCheck(float here, float there, float maxChange)
    {
        return std::fabs(here - there) > maxChange;
    }
    // A ridden rhino pushing against a breakable wall lowers it while it stands higher than the
    // rider's cube at their shared edge.
    static bool WallAboveCheck(float wallEdge, float riderEdge) { return wallEdge > riderEdge; }
    // A rhino's skills (eight) say whether it can be ridden.
    static bool RideableCheck(const int* skills) { return skills[RHINO_RIDEABLE_SKILL] == 1; }
};
} // namespace Velmora
