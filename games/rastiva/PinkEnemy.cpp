#include "PinkEnemy.h"

#include "CubeHop.h"
#include "GameAccess.h"
#include "MainGame.h"
#include "RastivaFiles.h"
#include "RastivaIds.h"

namespace Velmora
{
void PinkEnemy::Deinit()
{
    NPC::Deinit();
}

void PinkEnemy::Init()
{
    MainGame::instance.SoundPlay(RastivaIds::SOUND_NEW_PINK_ENEMY, false);
    NPC::Init(World().SpriteTemplateGet("PinkEnemy"));
}

void PinkEnemy::Update(unsigned ms)
{
    const bool every[CubeHop::DIRECTION_COUNT] = {true, true, true, true};
    WalkUpdate(ms, every);
    // The facing of a hop set just now shows in the next update.
    AnimationUpdate();
    NPC::Update(ms);
}

void PinkEnemy::AnimationUpdate()
{
    FacingShow(RastivaFiles::PINK_VIEWS);
}
} // namespace Velmora
