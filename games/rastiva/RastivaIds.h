#pragma once
// Rastiva's numbers shared by its objects and its playing screen: the sound ids (entries of
// MainGame::SOUND_PATHS, in its order) and the template Numbers of the world sprites the
// collisions act on.
// The playing screen inherits them (MainGame::SOUND_NEW_ROCK); an object names them here
// (RastivaIds::SOUND_NEW_ROCK) without including MainGame.h. Constants only: never fails, any thread.

namespace Velmora
{
struct RastivaIds
{
    enum SoundId
    {
        SOUND_CUBE_DOWNGRADE = 0,
        SOUND_CUBE_HALF_UPGRADE,
        SOUND_CUBE_UPGRADE,
        SOUND_EAT_CLOCK,
        SOUND_EAT_RED_ENEMY,
        SOUND_ESC_KEY,
        SOUND_EXTRA_LIFE,
        SOUND_GAME_OVER,
        SOUND_GAME_START,
        SOUND_NEW_CLOCK,
        SOUND_NEW_GREEN_ENEMY,
        SOUND_NEW_RED_ENEMY,
        SOUND_NEW_PINK_ENEMY,
        SOUND_NEW_ROCK,
        SOUND_PLATFORM,
        SOUND_PLAYER_DIE,
        SOUND_PLAYER_FALL,
        SOUND_PLAYER_JUMP,
        SOUND_PLAYER_WIN,
        SOUND_RED_ENEMY_JUMP,
        SOUND_COUNT
    };
    // World sprite template Numbers the collisions act on.
    enum SpriteNumber
    {
        NUMBER_PLATFORM = 50,
        NUMBER_DEADLY_1 = 55,
        NUMBER_HOURGLASS = 56,
        NUMBER_RED_ENEMY = 60,
        NUMBER_DEADLY_2 = 70,
        NUMBER_DEADLY_3 = 111
    };
};
} // namespace Velmora
