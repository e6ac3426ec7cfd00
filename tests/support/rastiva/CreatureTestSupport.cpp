#include "CreatureTestSupport.h"

#include "GameStateManager.h"
#include "MainMenu.h"
#include "NPC.h"
#include "Sound.h"
#include "SpriteAnimation.h"

namespace Velmora
{
namespace TestSupport
{
void CreatureFixture::TearDown()
{
    GameStop();
    GameFixture::TearDown();
}

void CreatureFixture::GameStart(unsigned seed, bool overMenu)
{
    ScreenStart(&game, seed);
    if (overMenu)
    {
        GameStateManager::instance.InsertBelow(&game, &MainMenu::instance);
    }
}

void CreatureFixture::PlayReach()
{
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLAY; })) << "the fly-in never ended";
    game.spawnFrequency = 1000000000u;
    game.spawnTime = 0;
}

void CreatureFixture::Stand(NPC* npc, const Point3<float>& p)
{
    npc->PositionSet(p);
    npc->moveFrom = p;
    npc->moveTo = p;
    npc->fallVelocity = MainGame::instance.NPC_FALL_START_VELOCITY;
    npc->movementTransition.FinishedSet();
}

std::string CreatureFixture::AnimationNameGet(NPC* npc)
{
    return npc->animation && npc->animation->name ? npc->animation->name : "";
}

int CreatureFixture::Playing(int sound) const
{
    Sound* s = game.sounds.Get(sound);
    return s ? s->PlayingCountGet() : -1;
}

void CreatureFixture::SoundsStop()
{
    for (int i = 0; i < MainGame::SOUND_COUNT; i++)
    {
        if (Sound* s = game.sounds.Get(i))
        {
            s->Stop();
        }
    }
}
} // namespace TestSupport
} // namespace Velmora
