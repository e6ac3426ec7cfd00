#pragma once
// Loader delegate "GUILayer": loads the layer's sprite resource file ("GUI/<layer>/Sprites") one
// animation per step like the sprite delegate, then preloads the layer in the GUI manager.
// "Filename" names the layer. Main thread only.

#include "LoaderIterativeDelegateSpriteResourceFile.h"

namespace Velmora
{
class LoaderIterativeDelegateGUILayer : public LoaderIterativeDelegateSpriteResourceFile
{
public:
    void Init(JSONValue* newItem) override;
    // The sprite file's steps, then one step that preloads the layer.
    void Update() override;
    bool FinishedCheck() override { return preloaded; }
    // Undoes the preload when it was made, then the sprite file's cancel.
    void Cancel() override;
    // Undoes one preload of the layer, then the sprite file's unload.
    void Unload(JSONValue* unloadItem) override;
    // "GUI/<layer>/Sprites" into buffer; false when there is no layer name or it does not fit.
    bool FilenameGet(JSONValue* fromItem, char* buffer, unsigned long size) override;

    // The layer's name ("Filename"); null after a warning when it is not a string.
    static const char* LayerNameGet(JSONValue* fromItem);

    bool preloaded = false;
};
} // namespace Velmora
