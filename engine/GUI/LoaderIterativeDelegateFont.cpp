/*
 * Loads a font in a single step, with the loaded flag telling Cancel whether there is anything to
 * hand to Unload.
 */
#include "LoaderIterativeDelegateFont.h"

#include "FileManager.h"
#include "FontManager.h"
#include "JSONValue.h"

namespace Velmora
{
void LoaderIterativeDelegateFont::Init(JSONValue* newItem)
{
    LoaderIterativeDelegate::Init(newItem);
    loaded = false;
}

void LoaderIterativeDelegateFont::Update()
{
    const char* name = FilenameTextGet(item);
    if (name)
    {
        FontManager::instance.Load(name, theFiles);
    }
    // Set even without a name: the loader stays on this item until FinishedCheck answers true.
    loaded = true;
}

void LoaderIterativeDelegateFont::Cancel()
{
    if (loaded)
    {
        loaded = false;
        Unload(item);
    }
}

void LoaderIterativeDelegateFont::Unload(JSONValue* unloadItem)
{
    const char* name = FilenameTextGet(unloadItem);
    if (name)
    {
        FontManager::instance.Unload(name, theFiles);
    }
}
} // namespace Velmora
