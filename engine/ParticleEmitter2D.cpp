/*
 * Keeps particles circulating between an active and an inactive list and decides when new ones are
 * due. Update first ages the active particles and returns expired ones, then counts down the
 * emission time, then calls the derived class's Emit, which takes its particle through EmitHelper.
 * An emitter that shares a pool runs only the timing and emission parts, while the pool's owner
 * updates, draws and destroys the particles. One of the Init methods must run before the rest.
 */
#include "ParticleEmitter2D.h"

#include "Allocator.h"
#include "Debug.h"
#include "Particle2D.h"
#include "QuibMath.h"

namespace Velmora
{
namespace
{
// The node of the list that holds particle, or null.
ListNode<Particle2D*>* NodeFind(List<Particle2D*>& list, Particle2D* particle)
{
    for (ListNode<Particle2D*>* node = list.head.next; node != &list.tail; node = node->next)
    {
        if (node->value == particle)
        {
            return node;
        }
    }
    return nullptr;
}
} // namespace

void ParticleEmitter2D::InitHelper()
{
    QUIB_ASSERT(!initialized);
    // Every emission setting is reset here, so callers set theirs after Init. With the frequency
    // at 0 nothing is emitted until one is given.
    emissionTimeRemaining = -1;
    emissionActiveDuration = -1;
    emissionFrequency = 0.0f;
    emissionAccumulator = 0.0f;
    emissionChance = 1.0f;
    preSimulationDuration = 0;
    preSimulationStep = 33;
    initialized = true;
}

void ParticleEmitter2D::Init(int capacity)
{
    InitHelper();
    poolOwner = this;
    activeParticles.Init(theAllocatorDefault);
    inactiveParticles.Init(theAllocatorDefault);
    activeParticles.ReserveSizeSet(capacity);
    inactiveParticles.ReserveSizeSet(capacity);
}

void ParticleEmitter2D::Init(ParticleEmitter2D* poolOwnerEmitter)
{
    InitHelper();
    // The lists of a sharing emitter are never initialised, which is why each method that touches
    // its own lists tests PoolOwnerCheck first.
    poolOwner = poolOwnerEmitter;
}

void ParticleEmitter2D::Deinit()
{
    QUIB_ASSERT(initialized);
    if (PoolOwnerCheck())
    {
        // Clear does nothing once initialized is false, so it has to run before the flag is
        // dropped.
        Clear();
        activeParticles.ReserveSizeSet(0);
        inactiveParticles.ReserveSizeSet(0);
    }
    initialized = false;
}

void ParticleEmitter2D::Update(unsigned int milliseconds)
{
    QUIB_ASSERT(initialized);
    if (PoolOwnerCheck())
    {
        ListNode<Particle2D*>* node = activeParticles.head.next;
        while (node != &activeParticles.tail)
        {
            // Taken before the node can be removed, since the loop could not go on from a removed
            // node.
            ListNode<Particle2D*>* next = node->next;
            Particle2D* particle = node->value;
            if (particle->active)
            {
                particle->Update(milliseconds);
            }
            // Also catches particles made inactive since the last update: they skip their own
            // update but still return to the pool.
            if (!particle->active)
            {
                activeParticles.NodeRemove(node);
                inactiveParticles.AddFront(particle);
            }
            node = next;
        }
    }
    if (emissionTimeRemaining != -1 && emissionTimeRemaining != 0)
    {
        // Stopping at 0 matters because -1 means unlimited: 32 ms left less a 33 ms step would
        // otherwise emit for ever. The update that uses up the time emits nothing.
        emissionTimeRemaining = static_cast<unsigned>(emissionTimeRemaining) > milliseconds
                                    ? emissionTimeRemaining - static_cast<int>(milliseconds)
                                    : 0;
    }
    if (emissionFrequency != 0.0f && emissionChance != 0.0f && emissionTimeRemaining != 0)
    {
        // The fraction carries over between updates: 50 per second over 33 ms adds 1.65, giving
        // one try now and leaving 0.65; the next update reaches 2.30 and gives two. A failed
        // chance still uses up its try.
        emissionAccumulator += emissionFrequency * (static_cast<float>(milliseconds) / 1000.0f);
        while (emissionAccumulator > 1.0f)
        {
            if (QuibMath::RandomF() <= emissionChance)
            {
                Emit();
            }
            emissionAccumulator -= 1.0f;
        }
    }
}

void ParticleEmitter2D::Draw()
{
    ActiveParticlesEach(&Particle2D::Draw);
}

void ParticleEmitter2D::Add(Particle2D* particle)
{
    QUIB_ASSERT(initialized);
    if (!PoolOwnerCheck())
    {
        return;
    }
    inactiveParticles.AddFront(particle);
    particle->emitter = this;
}

bool ParticleEmitter2D::Remove(Particle2D* particle)
{
    QUIB_ASSERT(initialized);
    if (!PoolOwnerCheck())
    {
        return false;
    }
    // Once its node is gone, Clear no longer reaches the particle, so destroying it falls to the
    // caller.
    ListNode<Particle2D*>* node = NodeFind(activeParticles, particle);
    if (node)
    {
        activeParticles.NodeRemove(node);
        return true;
    }
    node = NodeFind(inactiveParticles, particle);
    if (node)
    {
        inactiveParticles.NodeRemove(node);
        return true;
    }
    return false;
}

void ParticleEmitter2D::Clear()
{
    if (!initialized || !PoolOwnerCheck())
    {
        return;
    }
    List<Particle2D*>* lists[2] = {&activeParticles, &inactiveParticles};
    for (List<Particle2D*>* list : lists)
    {
        for (ListNode<Particle2D*>* node = list->head.next; node != &list->tail; node = node->next)
        {
            node->value->Deinit();
            delete node->value;
        }
        list->Clear();
    }
}

void ParticleEmitter2D::EmissionActiveBegin()
{
    // Set before pre-simulating, because those updates emit and count down too: 1000 ms with 330
    // ms pre-simulated in steps of 33 leaves 670.
    emissionTimeRemaining = emissionActiveDuration;
    PreSimulate();
}

void ParticleEmitter2D::EmissionActiveEnd()
{
    emissionTimeRemaining = 0;
}

bool ParticleEmitter2D::EmissionActiveCheck()
{
    return emissionTimeRemaining != 0;
}

void ParticleEmitter2D::EmissionActiveDurationSet(int milliseconds)
{
    emissionActiveDuration = milliseconds;
    if (milliseconds == -1)
    {
        emissionTimeRemaining = -1;
    }
    else if (emissionTimeRemaining == -1)
    {
        emissionTimeRemaining = milliseconds;
    }
    else
    {
        // A change can shorten the time left but not extend it: with 500 left, 2000 keeps 500 and
        // 200 cuts it to 200. Ended emission stays at 0; only -1 revives it.
        int remaining = emissionTimeRemaining < milliseconds ? emissionTimeRemaining : milliseconds;
        emissionTimeRemaining = remaining > 0 ? remaining : 0;
    }
}

void ParticleEmitter2D::PreSimulate()
{
    // A negative duration would run for billions of steps: it means none.
    if (preSimulationDuration <= 0 || preSimulationStep == 0)
    {
        return;
    }
    unsigned left = static_cast<unsigned>(preSimulationDuration);
    // A remainder shorter than a step is dropped: 100 ms in steps of 33 makes three updates.
    while (left >= preSimulationStep)
    {
        Update(preSimulationStep);
        left -= preSimulationStep;
    }
}

int ParticleEmitter2D::ParticlesActiveCountGet()
{
    QUIB_ASSERT(initialized);
    return PoolOwnerCheck() ? activeParticles.SizeGet() : 0;
}

int ParticleEmitter2D::ParticlesInactiveCountGet()
{
    QUIB_ASSERT(initialized);
    return PoolOwnerCheck() ? inactiveParticles.SizeGet() : 0;
}

void ParticleEmitter2D::AllExpire()
{
    ActiveParticlesEach(&Particle2D::Expire);
}

void ParticleEmitter2D::ActiveParticlesEach(void (Particle2D::*action)())
{
    QUIB_ASSERT(initialized);
    if (!PoolOwnerCheck())
    {
        return;
    }
    for (ListNode<Particle2D*>* node = activeParticles.head.next; node != &activeParticles.tail;
         node = node->next)
    {
        if (node->value->active)
        {
            (node->value->*action)();
        }
    }
}

Particle2D* ParticleEmitter2D::EmitHelper()
{
    ParticleEmitter2D* owner = this;
    QUIB_ASSERT(owner->initialized);
    // The owner may itself share a pool, so the chain is followed until an emitter that owns its
    // own.
    while (owner->poolOwner != owner)
    {
        owner = owner->poolOwner;
        QUIB_ASSERT(owner && owner->initialized);
    }
    List<Particle2D*>& idle = owner->inactiveParticles;
    if (idle.SizeGet() == 0)
    {
        return nullptr;
    }
    ListNode<Particle2D*>* node = idle.tail.previous;
    Particle2D* particle = node->value;
    idle.NodeRemove(node);
    // The particle is listed as active but not yet activated. Callers must call Activate, or the
    // next Update sends an inactive one straight back.
    owner->activeParticles.AddFront(particle);
    return particle;
}
} // namespace Velmora
