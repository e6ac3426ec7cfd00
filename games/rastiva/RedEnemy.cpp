#include "RedEnemy.h"

#include "GameAccess.h"
#include "MainGame.h"
#include "RastivaFiles.h"
#include "RastivaIds.h"

namespace Velmora
{
void RedEnemy::Deinit()
{
    NPC::Deinit();
}

void RedEnemy::Init()
{
    MainGame::instance.SoundPlay(RastivaIds::SOUND_NEW_RED_ENEMY, false);
    NPC::Init(World().SpriteTemplateGet("RedEnemy"));
}

void RedEnemy::Update(unsigned ms)
{
    // Only an enemy that found no hop to make is boxed in a hollow; one whose hop (or first
    // drop) has just ended, or that is falling, leaves the cube alone.
    if (DownhillStep(ms))
    {
        MainGame& game = MainGame::instance;
        game.SoundPlay(RastivaIds::SOUND_RED_ENEMY_JUMP, false);
        // Every update it stays, the cube under it goes back one more step.
        game.DeactivateCube(CubeUnderGet());
    }
    NPC::Update(ms);
    AnimationUpdate();
}

void RedEnemy::AnimationUpdate()
{
    FacingShow(RastivaFiles::RED_VIEWS);
}
} // namespace Velmora
