#pragma once
// Rastiva's creature fixture: the shared game fixture on Rastiva's built data with the playing
// screen started (seeded), creatures made as the spawn step makes them and stood where a test
// wants them, the screen's sounds read and stopped, and frames run until a condition holds.
// Main thread only.

#include "GameTestSupport.h"
#include "MainGame.h"
#include "Player.h"
#include "Point3.h"

#include <string>

namespace Velmora
{
class NPC;
class VornManagerOpenGL;

namespace TestSupport
{
// A creature of class T made as the spawn step makes it (the world manager owns it).
template <class T>
T* Make()
{
    T* npc = new T;
    npc->Init();
    return npc;
}

class CreatureFixture : public GameFixture
{
protected:
    CreatureFixture() : GameFixture("rastiva") {}
    void TearDown() override;

    // The playing screen as the stack's only screen, or over the main menu.
    void GameStart(unsigned seed, bool overMenu = false);
    // Frames of ms until the condition holds; false after the bound.
    template <class Condition>
    bool Until(Condition condition, int frames = 2000, unsigned ms = 16)
    {
        for (int i = 0; i < frames && !condition(); ++i)
        {
            Frame(ms);
        }
        return condition();
    }
    // Frames until the screen plays (state 1), with spawning held off.
    void PlayReach();

    // The creature standing at p with its drop or hop over.
    static void Stand(NPC* npc, const Point3<float>& p);
    static std::string AnimationNameGet(NPC* npc);
    // How many instances of the screen's sound play (-1 when it did not load).
    int Playing(int sound) const;
    void SoundsStop();

    MainGame& game = MainGame::instance;
    Player& player = Player::instance;
};
} // namespace TestSupport
} // namespace Velmora
