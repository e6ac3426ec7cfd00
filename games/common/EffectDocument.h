#pragma once
// Particle-effect documents that games load whole, by their full path in the game data, to make
// world particle effects from. A game lists the ones it keeps as a table of EffectDocumentSlot
// (a field of its playing screen and the path loaded into it) and loads and frees them all at
// once. Main thread only.
//
// A document loaded knows its file ("Graphics/Vorn/Particles/Dust.json"), which the effects made
// from it name in their messages.
//
// Failures: Load gives null for a document that is missing or does not parse (the parser's
// warning), that is not an array of emitters (warned once a run, naming it), and for an empty or
// null path without trying (the constant naming it has warned).
// Free ignores null and leaves the pointer null. LoadAll leaves null in the field of each
// document that failed; FreeAll may be called any number of times.

namespace Velmora
{
class JSONValue;

// One document of a table: the owner's field that holds it and the path it is loaded from.
template <class Owner>
struct EffectDocumentSlot
{
    JSONValue* Owner::*field;
    const char* path;
};

class EffectDocument
{
public:
    static JSONValue* Load(const char* path);
    static void Free(JSONValue*& document);

    // Every slot's document into its field of owner, in table order, after freeing what the
    // fields held.
    template <class Owner, class Slots>
    static void LoadAll(Owner& owner, const Slots& slots)
    {
        FreeAll(owner, slots);
        for (const EffectDocumentSlot<Owner>& slot : slots)
        {
            owner.*slot.field = Load(slot.path);
        }
    }
    // Every slot's field freed and left null.
    template <class Owner, class Slots>
    static void FreeAll(Owner& owner, const Slots& slots)
    {
        for (const EffectDocumentSlot<Owner>& slot : slots)
        {
            Free(owner.*slot.field);
        }
    }
};
} // namespace Velmora
