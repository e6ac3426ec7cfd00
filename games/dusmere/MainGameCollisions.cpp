// MainGame's contact passes of the playing state: the hero against the other world sprites,
// then against the cube it stands on. A death (or a goal) ends both passes for the slice.
#include "MainGame.h"

#include "GameAccess.h"
#include "Player.h"
#include "Table.h"
#include "Vorn/VornCubeCommon.h"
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
    for (int i = 0; i < touching->SizeGet() && state == STATE_PLAYING; i++)
    {
        VornSprite* sprite = (*touching)[i];
        const int number = sprite->templateNumber;
        if (number >= 20 && number <= 79)
        {
            CreatureCollide(sprite);
        }
        else if (DeadlySpriteCheck(number))
        {
            player.Die();
        }
        else if (DeadlyUnlessRidingCheck(number) && !player.rhino)
        {
            player.Die();
        }
    }
    touching->Deinit();
    delete touching;
}

void MainGame::ProcessCurrentCube()
{
    Player& player = Player::instance;
    if (!player.sprite || state != STATE_PLAYING)
    {
        return;
    }
    VornCubeCommon* cube = World().CubeGet(HeroPositionGet());
    if (!cube)
    {
        return;
    }
    const int number = cube->templateNumber;
    if (GoalCubeCheck(number) && player.grounded)
    {
        player.StateSet(Player::PLAYER_WON);
        SoundPlay(SOUND_LEVEL_WIN);
        FireworksInit();
        StateSet(STATE_LEVEL_WON);
        return;
    }
    if (DeadlyCubeCheck(number) && player.grounded && player.state != Player::PLAYER_RIDING)
    {
        player.Die();
        return;
    }
    if (player.rhino)
    {
        WallsBreak(cube);
    }
}
} // namespace Velmora
