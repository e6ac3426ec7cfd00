#pragma once
// The registry of easing curves by name. Main thread.

#include "Map.h"
#include "Progression.h"

namespace Velmora
{
class ProgressionManager
{
public:
    typedef bool (*NameComparator)(const char* const&, const char* const&);

    ProgressionManager() {}
    ProgressionManager(const ProgressionManager&) = delete;
    ProgressionManager& operator=(const ProgressionManager&) = delete;

    // The first call registers "Linear", "Smooth", "SmoothStart" and "SmoothStop"; later calls
    // do nothing.
    void Init();
    // Forgets every curve; a later Init starts afresh.
    void Deinit();
    bool InitializedCheck() const { return initialized; }

    // Stores the curve under a copy of the name. Warns before Init; a name registered twice is
    // an assertion failure.
    void Register(const char* name, Progression* progression);
    // The curve of that name; an unknown or null name, or a call before Init, warns and gives
    // the linear curve.
    Progression* Get(const char* name);

    static ProgressionManager instance;

private:
    bool initialized = false;
    Map<const char*, Progression*, NameComparator> progressions;
};
} // namespace Velmora
