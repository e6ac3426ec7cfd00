#pragma once
// Pellivar's numbers shared by its objects and its playing screen: the sound ids (entries of
// MainGame::SOUND_PATHS, in its order) and the template Numbers of its enemies and cubes.
// The playing screen inherits them (MainGame::SOUND_ENEMY_FREE); an object names them here
// (PellivarIds::SOUND_ENEMY_FREE) without including MainGame.h. Constants only: never fails, any thread.

namespace Velmora
{
struct PellivarIds
{
    enum SoundId
    {
        SOUND_BUBBLE_DESTROY = 0,
        SOUND_BUBBLE_HIT_ENEMY,
        SOUND_BUBBLE_KILL_ENEMY,
        SOUND_BUBBLE_SPAWN,
        SOUND_DEVIL,
        SOUND_ENEMY_FREE,
        SOUND_EXTRA_LIFE,
        SOUND_FRUIT,
        SOUND_GAME_OVER,
        SOUND_GAME_START,
        SOUND_LEVEL_WIN,
        SOUND_PLAYER_DIE,
        SOUND_COUNT
    };
    // Template Numbers: enemies (devils from DEVIL_FIRST), cubes left out and walls.
    static constexpr int ENEMY_FIRST = 60;
    static constexpr int ENEMY_LAST = 83;
    static constexpr int DEVIL_FIRST = 82;
    static constexpr int CUBE_PASS_THROUGH = 2;
    static constexpr int CUBE_WALL = 3;
    // The sprite template of a bubble the hero blows, and a sprite colour channel at full.
    static constexpr const char* BUBBLE_TEMPLATE = "BubbleClear";
    static constexpr unsigned char OPAQUE = 255;

    static bool EnemyCheck(int number) { return number >= ENEMY_FIRST && number <= ENEMY_LAST; }
};
} // namespace Velmora
