#pragma once
// Loader delegate "Font": one step loads the font named by "Filename" from theFiles. Main thread
// only.

#include "LoaderIterativeDelegate.h"

namespace Velmora
{
class LoaderIterativeDelegateFont : public LoaderIterativeDelegate
{
public:
    void Init(JSONValue* newItem) override;
    // Loads the font when "Filename" is a string (a missing font is the font manager's warning);
    // finished either way.
    void Update() override;
    bool FinishedCheck() override { return loaded; }
    // When loaded: not loaded any more, and the item's font released.
    void Cancel() override;
    // Releases one count of the font; a font the manager does not hold is left alone.
    void Unload(JSONValue* unloadItem) override;

    bool loaded = false;
};
} // namespace Velmora
