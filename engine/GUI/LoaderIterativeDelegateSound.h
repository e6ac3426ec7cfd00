#pragma once
// Loader delegate "Sound": one step loads the sound named by "Filename" from theFiles. Main
// thread only.

#include "LoaderIterativeDelegate.h"

namespace Velmora
{
class LoaderIterativeDelegateSound : public LoaderIterativeDelegate
{
public:
    void Init(JSONValue* newItem) override;
    // Loads the sound when "Filename" is a string (a missing file is the sound manager's
    // warning); finished either way.
    void Update() override;
    bool FinishedCheck() override { return loaded; }
    // When loaded: not loaded any more, and the item's sound released.
    void Cancel() override;
    // Releases one count of the sound; a sound the manager does not hold is left alone.
    void Unload(JSONValue* unloadItem) override;

    bool loaded = false;
};
} // namespace Velmora
