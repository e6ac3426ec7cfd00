#include "GreenEnemy.h"

#include "CubeHop.h"
#include "GameAccess.h"
#include "MainGame.h"
#include "RastivaFiles.h"
#include "Player.h"
#include "RastivaIds.h"

namespace Velmora
{
void GreenEnemy::Deinit()
{
    NPC::Deinit();
}

void GreenEnemy::Init()
{
    MainGame::instance.SoundPlay(RastivaIds::SOUND_NEW_GREEN_ENEMY, false);
    NPC::Init(World().SpriteTemplateGet("GreenEnemy"));
}

void GreenEnemy::Update(unsigned ms)
{
    const Point3<float> player = Player::instance.position;
    const Point3<float> here = PositionGet();
    // Towards the player on each axis; straight above or below on both, nowhere.
    bool towards[CubeHop::DIRECTION_COUNT] = {};
    towards[CubeHop::FRONT] = player.z > here.z;
    towards[CubeHop::RIGHT] = player.x > here.x;
    towards[CubeHop::BACK] = here.z > player.z;
    towards[CubeHop::LEFT] = here.x > player.x;
    WalkUpdate(ms, towards);
    // The facing of a hop set just now shows in the next update.
    AnimationUpdate();
    NPC::Update(ms);
}

void GreenEnemy::AnimationUpdate()
{
    FacingShow(RastivaFiles::GREEN_VIEWS);
}
} // namespace Velmora
