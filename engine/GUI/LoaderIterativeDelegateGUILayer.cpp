/*
 * Adds a last step, the GUI preload, to the stepwise load of a sprite file. FilenameGet turns the
 * layer's name into the path of its sprites, and undoing runs in reverse, the preload before the
 * sprites.
 */
#include "LoaderIterativeDelegateGUILayer.h"

#include "Debug.h"
#include "GUIManager.h"
#include "UTF8.h"

namespace Velmora
{
void LoaderIterativeDelegateGUILayer::Init(JSONValue* newItem)
{
    LoaderIterativeDelegateSpriteResourceFile::Init(newItem);
    preloaded = false;
}

const char* LoaderIterativeDelegateGUILayer::LayerNameGet(JSONValue* fromItem)
{
    const char* name = FilenameTextGet(fromItem);
    if (!name)
    {
        WarningPrintf("LoaderIterativeDelegateGUILayer::LayerNameGet -- GUI layer name not specified.\n");
    }
    return name;
}

bool LoaderIterativeDelegateGUILayer::FilenameGet(JSONValue* fromItem, char* buffer, unsigned long size)
{
    const char* layer = LayerNameGet(fromItem);
    if (!layer)
    {
        return false;
    }
    char folder[NAME_SIZE];
    // A layer "Main" gives "GUI/Main" and then "GUI/Main/Sprites".
    return UTF8Snprintf(folder, sizeof(folder), "GUI/%s", layer) &&
           UTF8Snprintf(buffer, size, "%s/Sprites", folder);
}

void LoaderIterativeDelegateGUILayer::Update()
{
    // The base class must be named here: the overridden FinishedCheck answers preloaded, which is
    // still false when the sprites are done, so the preload would never be reached.
    if (!LoaderIterativeDelegateSpriteResourceFile::FinishedCheck())
    {
        LoaderIterativeDelegateSpriteResourceFile::Update();
        return;
    }
    if (!preloaded)
    {
        if (const char* layer = FilenameTextGet(item))
        {
            GUIManager::instance.Preload(layer);
        }
        // Set without a name too, so that the item can finish.
        preloaded = true;
    }
}

void LoaderIterativeDelegateGUILayer::Cancel()
{
    if (preloaded)
    {
        if (const char* layer = FilenameTextGet(item))
        {
            GUIManager::instance.UndoPreload(layer);
        }
        preloaded = false;
    }
    LoaderIterativeDelegateSpriteResourceFile::Cancel();
}

void LoaderIterativeDelegateGUILayer::Unload(JSONValue* unloadItem)
{
    const char* layer = FilenameTextGet(unloadItem);
    // The loader's Unload also passes items that were never loaded, so the preload is undone only
    // while one is counted.
    if (layer && GUIManager::instance.PreloadCountGet(layer) > 0)
    {
        GUIManager::instance.UndoPreload(layer);
    }
    LoaderIterativeDelegateSpriteResourceFile::Unload(unloadItem);
}
} // namespace Velmora
