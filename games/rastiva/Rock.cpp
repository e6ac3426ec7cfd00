/*
 * Adds a dust timer to NPC's life cycle: Init clears it, and Update advances it before handing the
 * frame to the inherited movement.
 */
#include "Rock.h"

#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "RastivaConstants.h"
#include "RastivaIds.h"

namespace Velmora
{
void Rock::Deinit()
{
    NPC::Deinit();
}

void Rock::Init()
{
    dustTime = 0;
    MainGame::instance.SoundPlay(RastivaIds::SOUND_NEW_ROCK, false);
    NPC::Init(World().SpriteTemplateGet("Rock"));
}

void Rock::Update(unsigned ms)
{
    const unsigned interval = Constants().DUST_PARTICLE_EMITTER_DELAY;
    dustTime += ms;
    // Zero would make the modulo below divide by zero. With interval 120, 110 + 300 = 410 leaves
    // 50.
    if (interval > 0 && dustTime >= interval)
    {
        // A long frame still makes one cloud and keeps the remainder.
        dustTime %= interval;
        // Placed before MovementUpdate, so the cloud appears where the rock was when the frame
        // began.
        MainGame::EffectAt(MainGame::instance.dustEffect, PositionGet(), 0);
    }
    MovementUpdate(ms);
    NPC::Update(ms);
}
} // namespace Velmora
