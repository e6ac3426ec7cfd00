/*
 * Holds off spawning and pins creatures to a spot, so that a test decides what moves.
 */
#include "CreatureTestSupport.h"

#include "NPC.h"
#include "SpriteAnimation.h"

namespace Velmora
{
namespace TestSupport
{
void CreatureFixture::PlayReachQuiet()
{
    PlayReach();
    game.spawnFrequency = 1000000000u;
    game.spawnTime = 0;
}

void CreatureFixture::Stand(NPC* npc, const Point3<float>& p)
{
    npc->PositionSet(p);
    // Both ends of the move are p and the transition is finished, so no unfinished hop pulls the
    // creature away.
    npc->moveFrom = p;
    npc->moveTo = p;
    npc->fallVelocity = MainGame::instance.NPC_FALL_START_VELOCITY;
    npc->movementTransition.FinishedSet();
}

std::string CreatureFixture::AnimationNameGet(NPC* npc)
{
    return npc->animation && npc->animation->name ? npc->animation->name : "";
}
} // namespace TestSupport
} // namespace Velmora
