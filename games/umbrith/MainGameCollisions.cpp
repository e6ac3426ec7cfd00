// MainGame's touches between the player and the world sprites: vehicles, logs and bonuses.
#include "GameAccess.h"
#include "MainGame.h"
#include "Player.h"
#include "Traffic.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
void MainGame::ProcessCollisions()
{
    Player& player = Player::instance;
    if (!player.sprite)
    {
        return;
    }
    Table<VornSprite*>* touching = World().SpriteCollisionListGet(player.sprite);
    player.LogSet(false);
    for (int i = 0; i < touching->SizeGet(); i++)
    {
        VornSprite* sprite = (*touching)[i];
        const int number = sprite->templateNumber;
        if (Traffic::VehicleCheck(number))
        {
            // Every vehicle calls; the player takes one life per death.
            player.Die();
        }
        else if (Traffic::LogCheck(number))
        {
            // With several logs the last one carries the player.
            player.rideVelocity = Point3<float>(static_cast<float>(sprite->skills[0]), 0.0f,
                                                static_cast<float>(sprite->skills[1]));
            player.onLog = true;
        }
        else if (number >= NUMBER_BONUS_FIRST && number <= NUMBER_BONUS_LAST)
        {
            BonusCollect(sprite);
        }
    }
    touching->Deinit();
    delete touching;
}
} // namespace Velmora
