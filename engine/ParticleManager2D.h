#pragma once
// The registry of particle modifier initializers: the "Type" names of the "Modifiers" entries
// of particle effect files mapped to the functions that build them. Started and stopped by the
// widget toolkit's manager. Main thread only.

#include "HeapID.h"
#include "Map.h"

namespace Velmora
{
class JSONValue;
class ParticleEffectEmitter2D;

class ParticleManager2D
{
public:
    // Builds the modifiers of one "Modifiers" entry and attaches them to the emitter or to its
    // particles.
    typedef void (*ModifierInitializer)(const char* typeName, ParticleEffectEmitter2D* emitter,
                                        JSONValue* definition, HeapID objectHeap, HeapID temporaryHeap,
                                        const char* fileName);
    typedef bool (*NameComparator)(const char* const&, const char* const&);

    ParticleManager2D() {}
    ParticleManager2D(const ParticleManager2D&) = delete;
    ParticleManager2D& operator=(const ParticleManager2D&) = delete;

    // Registers "ColorLinear" and "ScaleLinear"; nothing when already initialised.
    void Init(HeapID objectHeap, HeapID temporaryHeap);
    // Forgets every registration; nothing when not initialised.
    void Deinit();
    // Registers under a copy of the name; warns (keeping the first) for a name already taken,
    // and before Init.
    void ModifierInitializerRegister(const char* name, ModifierInitializer initializer);
    // The initializer of that name; null with a warning when it is unknown or before Init. An
    // unknown name is named once a run, with the file it was read from when one is given.
    ModifierInitializer ModifierInitializerGet(const char* name, const char* fileName = nullptr);

    static ParticleManager2D instance;

    bool initialized = false;
    HeapID objectHeap = HEAP_DEFAULT;
    HeapID temporaryHeap = HEAP_TEMP;
    Map<const char*, ModifierInitializer, NameComparator> initializers;
};
} // namespace Velmora
