#include "Player.h"

#include "Debug.h"
#include "LivesDisplay.h"

namespace Velmora
{
Player Player::instance;

const char* const Player::LIVES_REMAINING_SPRITE_NAMES[3] = {"OneShipShine", "TwoShipsShine",
                                                             "ThreeShipsShine"};

void Player::Init()
{
    rolling.score = 0;
    rolling.shown = 0.0f;
    LivesSet(3);
    invincible = false;
}

void Player::InvincibleSet(bool on)
{
    invincible = on;
    DebugPrintf(on ? "Invincibility ON\n" : "Invincibility OFF\n");
}

void Player::Die()
{
    if (invincible || state == PLAYER_DEAD)
    {
        return;
    }
    state = PLAYER_DEAD;
}

const char* Player::LivesSpriteNameGet() const
{
    return LIVES_REMAINING_SPRITE_NAMES[LivesDisplay::SpriteIndexGet(lives, 3)];
}
} // namespace Velmora
