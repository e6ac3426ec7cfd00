/*
 * Maps modifier names to the functions that build them from JSON, and supplies two such functions.
 * Init registers both, other code can add more, and a lookup returns the function for the caller
 * to run on an emitter. The colour modifier is a single object held by the emitter, whereas the
 * scale modifier is created once per pooled particle. The map owns copies of its names, which
 * Deinit frees.
 */
#include "ParticleManager2D.h"

#include "Allocator.h"
#include "Debug.h"
#include "JSONValue.h"
#include "ParticleEffectEmitter2D.h"
#include "ParticleEffectParticle2D.h"
#include "ParticleEmitterModifierColorLinear2D.h"
#include "ParticleModifierScaleLinear2D.h"
#include "Progression.h"
#include "ProgressionManager.h"
#include "UTF8.h"

namespace Velmora
{
namespace
{
Progression* ProgressionRead(JSONValue* definition)
{
    // A missing or non-string name falls back to the linear curve.
    JSONValue* name = definition->Get("Progression");
    if (name->_valueType == JSONValue::TYPE_STRING && name->stringValue)
    {
        return ProgressionManager::instance.Get(name->stringValue);
    }
    return &ProgressionLinear::instance;
}

void ColorLinearInitialize(const char*, ParticleEffectEmitter2D* emitter, JSONValue* definition, HeapID,
                           HeapID, const char* fileName)
{
    const char* subject = fileName ? fileName : "";
    ColorRGBA8 begin;
    ColorRGBA8 end;
    definition->ColorRGBA8Get(&begin, "ColorBegin", &COLOR_RGBA8_WHITE, "ColorLinear", subject, false);
    definition->ColorRGBA8Get(&end, "ColorEnd", &COLOR_RGBA8_WHITE, "ColorLinear", subject, false);
    ParticleEmitterModifierColorLinear2D* modifier = new ParticleEmitterModifierColorLinear2D;
    modifier->Init(emitter, begin, end, ProgressionRead(definition));
    // The emitter's table takes ownership, and the emitter destroys the modifier in its Deinit.
    emitter->modifiers.Add(modifier);
}

void ScaleLinearInitialize(const char*, ParticleEffectEmitter2D* emitter, JSONValue* definition, HeapID,
                           HeapID, const char* fileName)
{
    const char* subject = fileName ? fileName : "";
    const char* const CALLER = "ScaleLinear";
    Point2<float> beginMin;
    Point2<float> beginMax;
    Point2<float> endMin;
    Point2<float> endMax;
    // The ranges count only when all four are present, as reading stops at the first one missing.
    // Values already read are then discarded, because the fallback below sets all four again.
    const bool ranges = definition->Point2FGet(&beginMin, "ScaleBeginMin", nullptr, CALLER, subject, false) &&
                        definition->Point2FGet(&beginMax, "ScaleBeginMax", nullptr, CALLER, subject, false) &&
                        definition->Point2FGet(&endMin, "ScaleEndMin", nullptr, CALLER, subject, false) &&
                        definition->Point2FGet(&endMax, "ScaleEndMax", nullptr, CALLER, subject, false);
    if (!ranges)
    {
        const Point2<float> unit(1.0f, 1.0f);
        definition->Point2FGet(&beginMin, "ScaleBegin", &unit, CALLER, subject, false);
        definition->Point2FGet(&endMin, "ScaleEnd", &unit, CALLER, subject, false);
        // Equal ends make a range of one value: a ScaleBegin of (2, 2) becomes both minimum and
        // maximum.
        beginMax = beginMin;
        endMax = endMin;
    }
    Progression* progression = ProgressionRead(definition);
    // Only idle particles are visited, so the pool must be filled, and nothing emitted, before
    // this runs. Particles added later get no scaling.
    List<Particle2D*>& pool = emitter->inactiveParticles;
    for (ListNode<Particle2D*>* node = pool.head.next; node != &pool.tail; node = node->next)
    {
        ParticleEffectParticle2D* particle = dynamic_cast<ParticleEffectParticle2D*>(node->value);
        QUIB_ASSERT(particle);
        // Each particle needs its own modifier, since its table deletes what it holds: a pool of
        // 100 makes 100 of them. The progression is shared.
        ParticleModifierScaleLinear2D* modifier = new ParticleModifierScaleLinear2D;
        modifier->Init(particle, beginMin, beginMax, endMin, endMax, progression);
        particle->modifiers.Add(modifier);
    }
}
} // namespace

ParticleManager2D ParticleManager2D::instance;

void ParticleManager2D::Init(HeapID objectHeapID, HeapID temporaryHeapID)
{
    // A repeated Init is ignored and the first heaps stay in use.
    if (initialized)
    {
        return;
    }
    objectHeap = objectHeapID;
    temporaryHeap = temporaryHeapID;
    initializers.Init(StringComparator, theAllocatorHeaps[objectHeap]);
    // Must precede the registrations, which are refused with a warning while the flag is false.
    initialized = true;
    ModifierInitializerRegister("ColorLinear", &ColorLinearInitialize);
    ModifierInitializerRegister("ScaleLinear", &ScaleLinearInitialize);
}

void ParticleManager2D::Deinit()
{
    if (!initialized)
    {
        return;
    }
    while (initializers.SizeGet() > 0)
    {
        MapIterator<const char*, ModifierInitializer, NameComparator> first = initializers.Begin();
        // The map holds only the pointer, so it is kept aside, the entry removed, and the text
        // freed last; the map then never contains a freed key.
        const char* name = first.Key();
        initializers.Remove(first);
        StringDelete(name);
    }
    initializers.Clear();
    initializers.ReserveSizeSet(0);
    initialized = false;
}

void ParticleManager2D::ModifierInitializerRegister(const char* name, ModifierInitializer initializer)
{
    if (!initialized)
    {
        WarningPrintf("ParticleManager2D::ModifierInitializerRegister -- Not initialized.\n");
        return;
    }
    // The first registration of a name wins; a later one leaves it unchanged.
    if (initializers.Find(name).WithinCheck())
    {
        WarningPrintf(
            "ParticleManager2D::ModifierInitializerRegister -- There is already an initializer registered "
            "with the name %s\n.",
            name);
        return;
    }
    // The name is copied, so the caller's string need not outlive the call.
    initializers.Add(StringClone(name, objectHeap), initializer);
}

ParticleManager2D::ModifierInitializer ParticleManager2D::ModifierInitializerGet(const char* name,
                                                                                 const char* fileName)
{
    if (!initialized)
    {
        WarningPrintf("ParticleManager2D::ModifierInitializerGet::Get -- Not initialized.");
        return nullptr;
    }
    MapIterator<const char*, ModifierInitializer, NameComparator> found = initializers.Find(name);
    // An unknown name warns and gives null, so callers must test the result before calling it.
    if (!found.WithinCheck())
    {
        if (fileName)
        {
            WarningOncePrintf(
                "ParticleManager2D::Get -- Unrecognized ModifierInitializer name: %s.  filename: %s\n", name,
                fileName);
        }
        else
        {
            WarningOncePrintf("ParticleManager2D::Get -- Unrecognized ModifierInitializer name: %s.", name);
        }
        return nullptr;
    }
    return found.Value();
}
} // namespace Velmora
