#pragma once
// Rastiva's creature fixture: Rastiva's game fixture with creatures made as the spawn step
// makes them and stood where a test wants them, and spawning held off. Main thread only.

#include "Point3.h"
#include "RastivaTestSupport.h"

#include <string>

namespace Velmora
{
class NPC;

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

class CreatureFixture : public RastivaFixture
{
protected:
    // Frames until the screen plays (state 1), then no more spawns.
    void PlayReachQuiet();
    // The creature standing at p with its drop or hop over.
    static void Stand(NPC* npc, const Point3<float>& p);
    static std::string AnimationNameGet(NPC* npc);
};
} // namespace TestSupport
} // namespace Velmora
