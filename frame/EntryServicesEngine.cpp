/*
 * Turns each Step value into one engine call, with Run choosing between a start-up, a pass and a
 * shutdown switch by where the value falls in the enumeration. The caller decides the order of
 * steps, and nothing here checks that an earlier one has run. The steps are tied together by
 * shared globals: the game-files step sets theFiles, the save-folder step settles
 * theFilesPersistence, and the save-folder and screen steps read names out of theConsts. Shutdown
 * therefore has to leave these globals in place until whatever still reads them has finished.
 */
#include "EntryServicesEngine.h"

#include "Allocator.h"
#include "Debug.h"
#include "EventManager.h"
#include "FileManagerDat.h"
#include "FileManagerStdio.h"
#include "FontManager.h"
#include "FrameDocuments.h"
#include "ImageManagerOpenGL.h"
#include "JSONValue.h"
#include "KeyboardManager.h"
#include "Platform/Alert.h"
#include "Platform/Clock.h"
#include "Platform/ResourcePath.h"
#include "Platform/Screen.h"
#include "MainUpdate.h"
#include "Memory.h"
#include "MouseManagerManyMouse.h"
#include "Entry.h"
#include "ScriptManager.h"
#include "SoundManagerOpenAL.h"
#include "TextureManagerOpenGL.h"
#include "TinyThread/ThreadTinyThread.h"
#include "UTF8.h"

#include <cerrno>
#include <climits>
#include <cstring>

namespace Velmora
{
namespace
{
// Constructed in this order by the file's static initialiser.
FileManagerStdio fileManager;
// Used only when GameFilesInit finds the archive. It is opened on top of fileManager, which must
// be initialised first.
FileManagerDat fileManagerDat;
// Separate from fileManager so that saved data has its own root folder, whatever folder the game
// files resolve against.
FileManagerStdio fileManagerPersistence;

// Looked up inside the resource folder; whether it exists there decides between archive and loose
// files.
const char* const ARCHIVE_NAME = "resource.dat";
const int SCREENSHOT_KEY_CODE = 101;
} // namespace

void EntryServicesEngine::Run(Step step)
{
    // The two comparisons depend on the order of the enumerators: start-up steps up to FRAME_INIT,
    // pass steps up to FRAME_UPDATE, shutdown steps after that. A new step placed on the wrong
    // side of a bound reaches a switch that does not list it, and the default case drops it
    // without a word.
    if (step <= FRAME_INIT)
    {
        StartupStepRun(step);
    }
    else if (step <= FRAME_UPDATE)
    {
        PassStepRun(step);
    }
    else
    {
        ShutdownStepRun(step);
    }
}

void EntryServicesEngine::StartupStepRun(Step step)
{
    char resourceFolder[FileManagerStdio::FOLDER_PATH_SIZE];
    switch (step)
    {
        case CLOCK_INIT:
            // Reports show their alerts from the first step on, before the screen exists (an
            // alert hook already in place, a test's, stays).
            if (!DebugAlertGet())
            {
                AlertsInstall();
            }
            Clock::instance.Init();
            break;
        case MEMORY_INIT:
            QuibMemoryInit();
            break;
        case EVENTS_INIT:
            EventManager::instance.Init(HEAP_DEFAULT);
            break;
        case MAIN_THREAD_INIT:
            ThreadTinyThread::MainThreadInit();
            break;
        case GAME_FILES_INIT:
            // A folder that cannot be found is passed on as null, never as the unfilled buffer,
            // and GameFilesInit takes null to mean loose files.
            GameFilesInit(ResourceFolderGet(resourceFolder, sizeof(resourceFolder)) ? resourceFolder
                                                                                    : nullptr);
            break;
        case CONSTS_INIT:
            MainUpdate::instance.ConstsInit();
            break;
        case SAVE_FOLDER_INIT:
            // Needs theConsts, which holds the two folder names. While it is null, this step ends
            // without a save folder.
            SaveFolderInit();
            break;
        case SETTINGS_INIT:
            MainUpdate::instance.SettingsInit();
            break;
        case LOG_INIT:
            DebugInit();
            break;
        case SCRIPTS_INIT:
            ScriptsInit();
            break;
        case SCREEN_INIT:
            // Also reads theConsts, for the window title, but a missing title does not stop the
            // screen from starting.
            ScreenInit();
            break;
        case MICE_INIT:
            MouseManagerManyMouse::instance.Init(nullptr);
            break;
        case KEYBOARD_INIT:
            KeyboardManager::instance.Init();
            break;
        case TEXTURES_INIT:
            TextureManagerOpenGL::instance.Init(HEAP_DEFAULT);
            break;
        case IMAGES_INIT:
            ImageManagerOpenGL::instance.Init(HEAP_DEFAULT);
            break;
        case FONTS_INIT:
            FontManager::instance.Init(HEAP_DEFAULT);
            break;
        case SOUND_INIT:
            SoundManagerOpenAL::instance.Init(HEAP_DEFAULT, HEAP_SOUND_THREAD, theAllocatorSoundData);
            break;
        case FRAME_INIT:
            MainUpdate::instance.Init();
            break;
        default:
            break;
    }
}

void EntryServicesEngine::PassStepRun(Step step)
{
    switch (step)
    {
        case CLOCK_RESET_REQUEST:
            Clock::instance.ResetRequest();
            break;
        case CLOCK_UPDATE:
            Clock::instance.Update();
            break;
        case MICE_UPDATE_ACTIVE:
            // A Step carries no argument, so the flag given to the mouse manager is expressed as
            // two steps, and the caller picks one of them.
            MouseManagerManyMouse::instance.Update(true);
            break;
        case MICE_UPDATE_INACTIVE:
            MouseManagerManyMouse::instance.Update(false);
            break;
        case KEYBOARD_UPDATE:
            KeyboardManager::instance.Update();
            break;
        case SCRIPTS_UPDATE:
            ScriptManager::instance.Update(false);
            break;
        case EVENTS_UPDATE:
            EventManager::instance.Update();
            break;
        case FRAME_UPDATE:
            MainUpdate::instance.Update();
            break;
        default:
            break;
    }
}

// Each call runs the single step it is given, so the order of the cases sets no order of shutdown.
void EntryServicesEngine::ShutdownStepRun(Step step)
{
    switch (step)
    {
        case FRAME_DEINIT:
            MainUpdate::instance.Deinit();
            break;
        case SETTINGS_DEINIT:
            MainUpdate::instance.SettingsDeinit();
            break;
        case CONSTS_DEINIT:
            MainUpdate::instance.ConstsDeinit();
            break;
        case SOUND_DEINIT:
            SoundManagerOpenAL::instance.Deinit();
            break;
        case KEYBOARD_DEINIT:
            KeyboardManager::instance.Deinit();
            break;
        case MICE_DEINIT:
            MouseManagerManyMouse::instance.Deinit();
            break;
        case SCREEN_DEINIT:
            Screen::instance.Deinit();
            break;
        case FONTS_DEINIT:
            FontManager::instance.Deinit();
            break;
        case IMAGES_DEINIT:
            ImageManagerOpenGL::instance.Deinit();
            break;
        case TEXTURES_DEINIT:
            TextureManagerOpenGL::instance.Deinit();
            break;
        case SCRIPTS_DEINIT:
            ScriptsDeinit();
            break;
        case EVENTS_DEINIT:
            EventManager::instance.Deinit();
            break;
        case LOG_DEINIT:
            DebugDeinit();
            break;
        case GAME_FILES_DEINIT:
            // Clears theFiles and theFilesPersistence, so a step that still reads or saves files,
            // such as one that writes settings or scores, has to come earlier.
            GameFilesDeinit();
            break;
        case MEMORY_LOG_DISABLE:
            theMemory->LogDisable();
            break;
        default:
            break;
    }
}

int EntryServicesEngine::FocusCountGet()
{
    return Screen::instance.osFocusCount;
}

bool EntryServicesEngine::QuitCheck()
{
    return MainUpdate::instance.quit;
}

// Finds the archive's full path, then cuts it at the last slash to leave the folder. For example,
// "/games/demo/resource.dat" becomes "/games/demo", without a trailing slash.
bool EntryServicesEngine::ResourceFolderGet(char* buffer, unsigned long size)
{
    // The program is named after its game.
    char archive[PATH_MAX];
    // In glibc this name is argv[0] without its directories, so starting the program under another
    // file name looks for another game's archive.
    if (!ResourceArchivePathGet(program_invocation_short_name, archive, sizeof(archive)))
    {
        return false;
    }
    char* slash = strrchr(archive, '/');
    *slash = '\0';
    // The result of the copy is the result of the method, so a folder too long for the buffer
    // counts as not found.
    return UTF8Strncpy(buffer, archive, size);
}

void EntryServicesEngine::GameFilesInit(const char* resourceFolder)
{
    // The folder must be set before the check below, because ExistsCheck resolves the archive's
    // name against it.
    fileManager.Init(resourceFolder);
    if (resourceFolder && fileManager.ExistsCheck(ARCHIVE_NAME))
    {
        // The archive is opened through fileManager, which therefore has to stay on
        // resourceFolder. The early return ensures that by skipping the second Init below, which
        // would move it to the working folder.
        fileManagerDat.Init(&fileManager, ARCHIVE_NAME, HEAP_DEFAULT);
        theFiles = &fileManagerDat;
        return;
    }
    // Loose files: names resolve against the working folder.
    fileManager.Init(nullptr);
    theFiles = &fileManager;
}

void EntryServicesEngine::SaveFolderInit()
{
    // Nulled first so that both early returns below leave the program without a save folder.
    theFilesPersistence = nullptr;
    char base[FileManagerStdio::FOLDER_PATH_SIZE];
    if (!FileManagerStdio::PersistenceRootPathGet(base, sizeof(base)))
    {
        // No reason is recorded on this exit, whereas a missing folder name hands its text to
        // PersistenceMissingTell.
        return;
    }
    const char* developerFolder = nullptr;
    const char* projectFolder = nullptr;
    char fault[FrameDocuments::FAULT_SIZE];
    // On success both names point at strings inside theConsts, not at copies, so theConsts must
    // stay alive while they are in use.
    if (!FrameDocuments::SaveFolderNamesGet(theConsts, &developerFolder, &projectFolder, fault,
                                            sizeof(fault)))
    {
        FileManagerStdio::PersistenceMissingTell(fault);
        return;
    }
    FileManagerStdio::PersistenceFileManagerInit(&fileManagerPersistence, base, developerFolder,
                                                 projectFolder);
}

void EntryServicesEngine::ScreenInit()
{
    ScreenParameters parameters;
    parameters.fullScreen = true;
    parameters.aspectRatioCompensation = 1;
    parameters.gameSize = Point2<int>(1024, 768);
    // Null when the constants give no usable title.
    parameters.windowTitle = FrameDocuments::WindowTitleGet(theConsts);
    parameters.vsync = true;
    parameters.screenshotKeyCode = SCREENSHOT_KEY_CODE;
    parameters.heapID = HEAP_DEFAULT;
    parameters.graphicsPath = "Graphics";
    parameters.pointerHeldWhileFocused = true;
    // The parameters live on this method's stack, so the pointer is good only for the length of
    // the call.
    Screen::instance.Init(&parameters);
}

void EntryServicesEngine::GameFilesDeinit()
{
    // theFiles is the only record of which manager GameFilesInit chose, so it is tested before it
    // is nulled. With loose files the archive manager was never opened and is left alone.
    if (theFiles == &fileManagerDat)
    {
        fileManagerDat.Deinit();
    }
    theFiles = nullptr;
    theFilesPersistence = nullptr;
}
} // namespace Velmora
