#pragma once
// Quenlow's numbers shared by its objects and its playing screen: the sound ids (entries of
// MainGame::SOUND_PATHS, in its order) and the template Numbers of the level's world sprites
// and bonuses.
// The playing screen inherits them (MainGame::SOUND_HIT_PADDLE); an object names them here
// (QuenlowIds::SOUND_HIT_PADDLE) without including MainGame.h. Constants only: never fails, any thread.

#include "QuenlowAwaited.h"

namespace Velmora
{
struct QuenlowIds
{
    enum SoundId
    {
        SOUND_BONUS = 0,
        SOUND_DESTROY_BLOCK,
        SOUND_DOWNGRADE_BLOCK,
        SOUND_ENEMY_EXPLODE,
        SOUND_EXTRA_LIFE,
        SOUND_GAME_OVER,
        SOUND_GAME_START,
        SOUND_GET_WEAPON,
        SOUND_HIT_PADDLE,
        SOUND_INDESTRUCTIBLE_BLOCK,
        SOUND_PLATFORM_EXPLODE,
        SOUND_WEAPON,
        SOUND_WIN_LEVEL,
        SOUND_COUNT
    };
    // World sprite template Numbers.
    enum SpriteNumber
    {
        NUMBER_PADDLE = 1,
        NUMBER_BALL = 3,
        NUMBER_BULLET = 5,
        NUMBER_MAP_ENEMY = 10,
        NUMBER_ENEMY_FIRST = 11,
        NUMBER_ENEMY_LAST = 15,
        NUMBER_BOOM = QuenlowAwaited::BOOM_TEMPLATE,
        NUMBER_BONUS_FIRST = 101,
        NUMBER_BONUS_LAST = 116
    };
    // The bonuses by Number.
    enum BonusNumber
    {
        BONUS_NINE_BALLS = 101,
        BONUS_THREE_BALLS,
        BONUS_BAD_BALLS,
        BONUS_ZAP,
        BONUS_EXTRA_LIFE,
        BONUS_FREEZE,
        BONUS_GHOST,
        BONUS_GUN,
        BONUS_HELPER,
        BONUS_GLUE,
        BONUS_BARRAGE,
        BONUS_SPEED_UP,
        BONUS_ZOOM,
        BONUS_POINTS_1000,
        BONUS_POINTS_2500,
        BONUS_POINTS_10000
    };
    // Heights above the floor at which explosions show and bullets fly.
    static constexpr float EFFECT_ALTITUDE = 6.0f;
    static constexpr float BULLET_ALTITUDE = 1.0f;
};
} // namespace Velmora
