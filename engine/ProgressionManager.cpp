/*
 * Maps names to shared curve objects. Init must run before Register and Get, which otherwise only
 * warn. The map owns its copied names but not the curves, so a registered curve has to outlive its
 * entry.
 */
#include "ProgressionManager.h"

#include "Allocator.h"
#include "Debug.h"
#include "UTF8.h"

namespace Velmora
{
ProgressionManager ProgressionManager::instance;

void ProgressionManager::Init()
{
    if (initialized)
    {
        return;
    }
    progressions.Init(&StringComparator, theAllocatorHeaps[HEAP_DEFAULT]);
    // Set before the registrations below, since Register refuses to work while this is false.
    initialized = true;
    Register("Linear", &ProgressionLinear::instance);
    Register("Smooth", &ProgressionSmooth::instance);
    Register("SmoothStart", &ProgressionSmoothStart::instance);
    Register("SmoothStop", &ProgressionSmoothStop::instance);
}

void ProgressionManager::Deinit()
{
    if (!initialized)
    {
        return;
    }
    // The keys are the clones Register made, so they are freed here, before Clear drops the only
    // pointers to them. No lookup may come in between, as it could compare against freed names.
    for (auto iterator = progressions.Begin(); iterator.WithinCheck(); iterator.Next())
    {
        const char* name = iterator.Key();
        StringDelete(name);
    }
    progressions.Clear();
    progressions.ReserveSizeSet(0);
    initialized = false;
}

void ProgressionManager::Register(const char* name, Progression* progression)
{
    if (!initialized)
    {
        WarningPrintf("ProgressionManager::Register -- Not initialized.\n");
        return;
    }
    // Checked before cloning, so the caller's string is used for the search and the map keeps its
    // own copy.
    QUIB_ASSERT(name && progressions.Find(name).WithinCheck() == false);
    const char* copy = StringClone(name, HEAP_DEFAULT);
    progressions.Add(copy, progression);
}

Progression* ProgressionManager::Get(const char* name)
{
    if (!initialized)
    {
        WarningPrintf("ProgressionManager::Get -- Not initialized.  Defaulting to linear.\n");
        return &ProgressionLinear::instance;
    }
    if (name)
    {
        auto iterator = progressions.Find(name);
        if (iterator.WithinCheck())
        {
            return iterator.Value();
        }
    }
    // Reached for a null name as well, which is replaced by a literal because %s must not receive
    // a null pointer. Callers therefore always get a curve they can use, even for a misspelt name.
    WarningPrintf("ProgressionManager::Get -- Unrecognized progression name: %s.  Defaulting to linear.\n",
                  name ? name : "(null)");
    return &ProgressionLinear::instance;
}
} // namespace Velmora
