/*
 * Plays a sound and takes its sprite template at Init, then on each update moves before running
 * the shared NPC update.
 */
#include "Hourglass.h"

#include "GameAccess.h"
#include "MainGame.h"
#include "RastivaIds.h"

namespace Velmora
{
void Hourglass::Deinit()
{
    NPC::Deinit();
}

void Hourglass::Init()
{
    MainGame::instance.SoundPlay(RastivaIds::SOUND_NEW_CLOCK, false);
    NPC::Init(World().SpriteTemplateGet("Hourglass"));
}

void Hourglass::Update(unsigned ms)
{
    MovementUpdate(ms);
    NPC::Update(ms);
}
} // namespace Velmora
