#pragma once
// Corvath's numbers shared by its objects and its playing screen: the sound ids (entries of
// MainGame::SOUND_PATHS, in its order). Its enemies' templates are rows of EnemyKind.
// The playing screen inherits them (MainGame::SOUND_WARP); an object names them here
// (CorvathIds::SOUND_WARP) without including MainGame.h. Constants only: never fails, any thread.

namespace Velmora
{
struct CorvathIds
{
    enum SoundId
    {
        SOUND_ALIEN_RESCUE = 0,
        SOUND_ENEMY_DIE,
        SOUND_ENEMY_SHOOT,
        SOUND_GAME_OVER,
        SOUND_GAME_START,
        SOUND_LEVEL_WIN,
        SOUND_MENU_CHANGE,
        SOUND_PLAYER_DIE,
        SOUND_PLAYER_SHOOT_DOUBLE,
        SOUND_PLAYER_SHOOT_FLAME,
        SOUND_PLAYER_SHOOT_NORMAL,
        SOUND_PLAYER_SHOOT_TRIPLE,
        SOUND_THRUST,
        SOUND_WARP,
        SOUND_WEAPON_GET,
        SOUND_COUNT
    };
};
} // namespace Velmora
