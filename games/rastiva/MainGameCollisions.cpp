// MainGame's collisions: what the player's body touches over its own cell.
#include "MainGame.h"

#include "GameAccess.h"
#include "Player.h"
#include "SpritePlace.h"
#include "Table.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cmath>

namespace Velmora
{
namespace
{
// Whether the player's feet are within 1 unit of the top of the escape platform's cube.
bool PlatformReachedCheck(const VornSprite* sprite, const VornCubeCommon* playerCube)
{
    return playerCube && playerCube->templateNumber == RastivaLevelData::PLATFORM_CUBE &&
           sprite->templateNumber == MainGame::NUMBER_PLATFORM &&
           std::fabs(Player::instance.position.y - playerCube->FaceUpAltitudeGet()) < 1.0f;
}
} // namespace

void MainGame::ProcessCollisions()
{
    Player& player = Player::instance;
    if (!player.bodySprite)
    {
        return;
    }
    Table<VornSprite*>* list = World().SpriteCollisionListGet(player.bodySprite);
    if (!list)
    {
        return;
    }
    for (int i = 0; i < list->SizeGet(); i++)
    {
        VornSprite* sprite = (*list)[i];
        VornCubeCommon* playerCube = World().CubeGet(player.position);
        // A sprite over another cell touches nothing; the rest of the list waits for the next frame.
        if (World().CubeGet(SpritePlace::PositionGet(sprite)) != playerCube)
        {
            break;
        }
        CollisionApply(sprite, playerCube);
    }
    list->Deinit();
    delete list;
}

void MainGame::CollisionApply(VornSprite* sprite, VornCubeCommon* playerCube)
{
    if (PlatformReachedCheck(sprite, playerCube))
    {
        Player::instance.FlyToHome(sprite, playerCube);
    }
    const bool clock = state == STATE_CLOCK;
    switch (sprite->templateNumber)
    {
        case NUMBER_DEADLY_1:
        case NUMBER_DEADLY_2:
        case NUMBER_DEADLY_3:
            if (clock)
            {
                NPCEat(sprite);
            }
            else
            {
                Player::instance.Die();
            }
            break;
        case NUMBER_HOURGLASS:
            if (!clock)
            {
                NPCRetire(sprite, false);
            }
            StateSet(STATE_CLOCK);
            break;
        case NUMBER_RED_ENEMY:
            NPCEat(sprite);
            break;
        default:
            break;
    }
}

void MainGame::NPCEat(VornSprite* sprite)
{
    SoundPlay(SOUND_EAT_RED_ENEMY, false);
    NPCRetire(sprite, true);
}
} // namespace Velmora
