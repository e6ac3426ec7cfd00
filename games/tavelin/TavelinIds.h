#pragma once
// Tavelin's numbers shared by its objects and its playing screen: the sound ids (entries of
// TavelinFiles::SOUNDS, in its order; its size is checked against SOUND_COUNT) and the
// template Numbers of the world sprites it makes.
// The playing screen inherits them (MainGame::SOUND_PLAYER_JUMP); an object names them here
// (TavelinIds::SOUND_PLAYER_JUMP) without including MainGame.h. Constants only: never fails, any thread.

namespace Velmora
{
struct TavelinIds
{
    enum SoundId
    {
        SOUND_BOMB_EXPLODE = 0,
        SOUND_BONUS_LEVEL_START,
        SOUND_BUG_EXPLODE,
        SOUND_EXTRA_LIFE,
        SOUND_GAME_OVER,
        SOUND_GAME_START,
        SOUND_LEVEL_WIN,
        SOUND_MENU_ENTER,
        SOUND_PAUSE,
        SOUND_PLAYER_EXPLODE,
        SOUND_PLAYER_JUMP,
        SOUND_ROACH_APPEAR,
        SOUND_SIDE_ROACH_APPEAR,
        SOUND_SPIDER_APPEAR,
        SOUND_WEAPON_BOOMERANG,
        SOUND_WEAPON_DOUBLE,
        SOUND_WEAPON_GET,
        SOUND_WEAPON_MISSLE,
        SOUND_WEAPON_NORMAL,
        SOUND_WEAPON_TRIPLE,
        SOUND_COUNT
    };
    // World sprite template Numbers: the scenery a world is dressed with, and each bug kind's
    // (BugKind draws among a kind's).
    static constexpr int FLOWER_SPRITE_TEMPLATE_NUMBER[10] = {300, 304, 308, 312, 316,
                                                              320, 324, 328, 332, 336};
    static constexpr int ROCK_SPRITE_TEMPLATE_NUMBER[2] = {340, 344};
    static constexpr int SPIDER_SPRITE_TEMPLATES[4] = {71, 70, 69, 72};
    static constexpr int ROACH_SPRITE_TEMPLATES = 75;
    static constexpr int SIDE_ROACH_SPRITE_TEMPLATES = 79;
    static constexpr int WASP_SPRITE_TEMPLATES[3] = {78, 77, 76};
};
} // namespace Velmora
