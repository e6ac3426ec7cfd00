#pragma once
// Umbrith's numbers shared by its objects and its playing screen: the sound ids (entries of
// MainGame::SOUND_PATHS, in its order) and the template Numbers of the level's cubes and world
// sprites.
// The playing screen inherits them (MainGame::SOUND_DEATH); an object names them here
// (UmbrithIds::SOUND_DEATH) without including MainGame.h. Constants only: never fails, any thread.

namespace Velmora
{
struct UmbrithIds
{
    enum SoundId
    {
        SOUND_BONUS_BAD = 0,
        SOUND_BONUS_GOOD,
        SOUND_BONUS_POINT,
        SOUND_BONUS_SPAWN,
        SOUND_CAR_HORN,
        SOUND_CASH_REGISTER,
        SOUND_DEATH,
        SOUND_FLY,
        SOUND_QUIB_HOP,
        SOUND_QUIB_SPIN,
        SOUND_SPLASH,
        SOUND_COUNT
    };
    // Cube template Numbers.
    enum CubeNumber
    {
        CUBE_CAR_SPAWN_FIRST = 1,
        CUBE_CAR_SPAWN_LAST = 24,
        CUBE_LOG_SPAWN_FIRST = 26,
        CUBE_LOG_SPAWN_LAST = 41,
        CUBE_GOAL = 43,
        CUBE_WATER = 44
    };
    // World sprite template Numbers.
    enum SpriteNumber
    {
        NUMBER_PLAYER_FIRST = 1,
        NUMBER_PLAYER_LAST = 4,
        NUMBER_BONUS_FIRST = 80,
        NUMBER_BONUS_LAST = 87,
        // 100 to 106 drive along x, 110 to 116 towards -z, 120 to 126 towards +z.
        NUMBER_VEHICLE_FIRST = 100,
        NUMBER_VEHICLE_LAST = 126,
        NUMBER_LOG_ALONG_X = 150,
        NUMBER_LOG_ALONG_Z = 151
    };
    // The bonuses by Number.
    enum BonusNumber
    {
        BONUS_KIND_TIME = 80,
        BONUS_KIND_FAST,
        BONUS_KIND_SLOW,
        BONUS_KIND_POINTS,
        BONUS_KIND_SURPRISE,
        BONUS_KIND_FREEZE,
        BONUS_KIND_TRAFFIC,
        BONUS_KIND_WALK_ON_WATER
    };
};
} // namespace Velmora
