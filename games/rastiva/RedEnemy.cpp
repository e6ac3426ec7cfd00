#include "RedEnemy.h"

#include "MainGame.h"
#include "Vorn/VornManagerOpenGL.h"

namespace Velmora
{
void RedEnemy::Deinit()
{
    NPC::Deinit();
}

void RedEnemy::Init()
{
    MainGame::instance.SoundPlay(MainGame::SOUND_NEW_RED_ENEMY, false);
    NPC::Init(VornManagerOpenGL::instance.SpriteTemplateGet("RedEnemy"));
}

void RedEnemy::Update(unsigned ms)
{
    MainGame& game = MainGame::instance;
    MovementUpdate(ms);
    // Still no hop after the move: boxed in a hollow (a falling enemy has gained speed).
    if (HopFinishedCheck() && fallVelocity == game.NPC_FALL_START_VELOCITY)
    {
        game.SoundPlay(MainGame::SOUND_RED_ENEMY_JUMP, false);
        // Every update it stays, the cube under it goes back one more step.
        if (VornCubeCommon* cube = CubeUnderGet())
        {
            game.DeactivateCube(cube);
        }
    }
    NPC::Update(ms);
    AnimationUpdate();
}

void RedEnemy::AnimationUpdate()
{
    FacingShow("RedFront", "RedRight", "RedBack");
}
} // namespace Velmora
