/*
 * Manages two JSON documents, theConsts and theSettings, and what is taken from them: the volumes
 * and the list of start-up resources. The constants have to be loaded first, since the default
 * settings and the resource list are read from them. The loaded flag links start-up and shut-down:
 * LoadingListStart clears it and lends its address to the loading screen, and
 * LoadingResourcesUnload acts only if it has been set since.
 */
#include "MainUpdate.h"

#include "Debug.h"
#include "FileManager.h"
#include "FileManagerStdio.h"
#include "FrameDocuments.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "JSONWriter.h"
#include "LoaderIterative.h"
#include "LoadingScreen.h"
#include "SettingsVolume.h"
#include "SoundManagerOpenAL.h"
#include "WholeNumber.h"

namespace Velmora
{
namespace
{
const char* const SETTINGS_NAME = "Settings";
const char* const SETTINGS_INDENT = "   ";

// Takes the pointer by reference so that the caller's own variable becomes null, which makes a
// second call do nothing.
void DocumentDelete(JSONValue*& document)
{
    if (document)
    {
        document->Deinit();
        delete document;
        document = nullptr;
    }
}
} // namespace

MainUpdate MainUpdate::instance;

void MainUpdate::ConstsInit()
{
    char fault[FrameDocuments::FAULT_SIZE];
    theConsts = FrameDocuments::ConstsLoad(theFiles, fault, sizeof(fault));
    if (!theConsts)
    {
        ErrorPrintf("%s", fault);
    }
}

void MainUpdate::ConstsDeinit()
{
    DocumentDelete(theConsts);
}

void MainUpdate::GraphicsConstsMerge()
{
    char fault[FrameDocuments::FAULT_SIZE];
    JSONValue* graphics = FrameDocuments::GraphicsConstsLoad(theFiles, fault, sizeof(fault));
    if (!graphics || !theConsts)
    {
        // Either half missing ends the program here. The fault text belongs to the graphics load,
        // so missing constants need a message of their own.
        ErrorPrintf("%s", graphics ? "MainUpdate::Init -- there are no constants to merge into.\n" : fault);
    }
    theConsts->Merge(graphics);
}

void MainUpdate::SettingsInit()
{
    if (theFilesPersistence && JSONParser::ExistsCheck(SETTINGS_NAME, theFilesPersistence))
    {
        JSONParser parser;
        theSettings = FrameDocuments::ObjectKeep(
            parser.Load(SETTINGS_NAME, theFilesPersistence, HEAP_DEFAULT, HEAP_TEMP));
    }
    // Still null without a save folder, a saved document or a usable object in it, which leads to
    // the defaults below.
    if (theSettings)
    {
        return;
    }
    theSettings = new JSONValue;
    theSettings->Init(HEAP_DEFAULT);
    theSettings->ObjectSet();
    theSettings->Set("MusicVolume", SettingsVolume::DefaultRead(theConsts, "MusicVolumeDefault"));
    theSettings->Set("SFXVolume", SettingsVolume::DefaultRead(theConsts, "SoundVolumeDefault"));
}

void MainUpdate::SettingsDeinit()
{
    DocumentDelete(theSettings);
}

void MainUpdate::SettingsSave()
{
    if (!theSettings)
    {
        return;
    }
    if (!theFilesPersistence)
    {
        FileManagerStdio::PersistenceMissingWarn();
        return;
    }
    // The writer makes the new document beside the old one, which it replaces only once written;
    // failures are the file manager's and the writer's warnings.
    JSONWriter writer;
    writer.Save(SETTINGS_NAME, theFilesPersistence, theSettings, SETTINGS_INDENT, HEAP_TEMP);
}

void MainUpdate::VolumesApply()
{
    // Without settings both volumes are 0; a stored 130 is cut to 100 by the clamp below.
    int music = theSettings ? WholeNumber::IntRead(theSettings->Get("MusicVolume"), "MusicVolume") : 0;
    int effects = theSettings ? WholeNumber::IntRead(theSettings->Get("SFXVolume"), "SFXVolume") : 0;
    SoundManagerOpenAL::instance.UsageVolumeSet(Sound::USAGE_MUSIC, SettingsVolume::Clamp(music));
    SoundManagerOpenAL::instance.UsageVolumeSet(Sound::USAGE_EFFECTS, SettingsVolume::Clamp(effects));
}

void MainUpdate::LoadingListStart()
{
    LoaderIterative& loader = LoadingScreen::instance.loader;
    loader.Init(HEAP_TEMP);
    JSONValue* list = theConsts ? theConsts->ElementGet("LoadingScreenResources") : nullptr;
    if (list && list->ArrayCheck())
    {
        loader.ListAdd(list);
    }
    loadingResourcesLoaded = false;
    LoadingScreen::instance.loadedFlag = &loadingResourcesLoaded;
}

void MainUpdate::LoadingResourcesUnload()
{
    if (!loadingResourcesLoaded)
    {
        return;
    }
    LoaderIterative* loader = new LoaderIterative;
    loader->Init(HEAP_TEMP);
    // Needs theConsts to be still loaded: the list is read again here, and without it the loader
    // has nothing to unload.
    JSONValue* list = theConsts ? theConsts->ElementGet("LoadingScreenResources") : nullptr;
    if (list && list->ArrayCheck())
    {
        loader->ListAdd(list);
    }
    loader->Unload();
    loader->Deinit();
    delete loader;
    // A second call then returns at the top instead of unloading twice.
    loadingResourcesLoaded = false;
}
} // namespace Velmora
