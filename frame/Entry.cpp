/*
 * Runs the program's phases as fixed tables of steps, handed one by one to theEntryServices.
 * ProjectInit comes first, ProjectUpdate repeats until it returns false, and ProjectDeinit ends
 * the run. hadFocus carries the focus state from one pass to the next, so that a return of focus
 * can be told from continued focus.
 */
#include "Entry.h"

#include "FileManager.h"
#include "EntryServices.h"
#include "EntryServicesEngine.h"
#include "ScriptManager.h"

namespace Velmora
{
namespace
{
EntryServicesEngine servicesEngine;

void StepsRun(const EntryServices::Step* steps, int count)
{
    for (int i = 0; i < count; ++i)
    {
        theEntryServices->Run(steps[i]);
    }
}
} // namespace

EntryServices* theEntryServices = &servicesEngine;
bool hadFocus = false;

void ProjectInit()
{
    // The order of the entries is the order of execution, so moving one changes what is ready when
    // a later step runs.
    static const EntryServices::Step ENGINE_STEPS[] = {
        EntryServices::CLOCK_INIT,       EntryServices::MEMORY_INIT,     EntryServices::EVENTS_INIT,
        EntryServices::MAIN_THREAD_INIT, EntryServices::GAME_FILES_INIT, EntryServices::CONSTS_INIT,
        EntryServices::SAVE_FOLDER_INIT, EntryServices::SETTINGS_INIT,   EntryServices::LOG_INIT,
        EntryServices::SCRIPTS_INIT,     EntryServices::SCREEN_INIT,     EntryServices::MICE_INIT,
        EntryServices::KEYBOARD_INIT};
    static const EntryServices::Step MANAGER_STEPS[] = {EntryServices::TEXTURES_INIT,
                                                        EntryServices::IMAGES_INIT, EntryServices::FONTS_INIT,
                                                        EntryServices::SOUND_INIT, EntryServices::FRAME_INIT};
    StepsRun(ENGINE_STEPS, sizeof(ENGINE_STEPS) / sizeof(ENGINE_STEPS[0]));
    // Counts the start-up as a focused pass, so a first pass with focus requests no clock reset.
    hadFocus = true;
    StepsRun(MANAGER_STEPS, sizeof(MANAGER_STEPS) / sizeof(MANAGER_STEPS[0]));
}

bool ProjectUpdate()
{
    static const EntryServices::Step FRAME_STEPS[] = {
        EntryServices::CLOCK_UPDATE,   EntryServices::MICE_UPDATE_ACTIVE, EntryServices::KEYBOARD_UPDATE,
        EntryServices::SCRIPTS_UPDATE, EntryServices::EVENTS_UPDATE,      EntryServices::FRAME_UPDATE};
    EntryServices* services = theEntryServices;
    // Tested before anything else, so a quitting pass runs no step and leaves hadFocus alone.
    if (services->QuitCheck())
    {
        return false;
    }
    const bool focused = services->FocusCountGet() > 0;
    if (focused)
    {
        // Focus has just come back: this frame lasts 0 ms, so nothing jumps.
        if (!hadFocus)
        {
            // Has to come before FRAME_STEPS, whose first entry updates the clock.
            services->Run(EntryServices::CLOCK_RESET_REQUEST);
        }
        StepsRun(FRAME_STEPS, sizeof(FRAME_STEPS) / sizeof(FRAME_STEPS[0]));
    }
    else
    {
        // The clock, scripts, events and frame stand still without focus; the reset on return
        // keeps the time away out of the next frame.
        services->Run(EntryServices::MICE_UPDATE_INACTIVE);
    }
    // Stored after the branches, since the focused one still needs the previous pass's value.
    hadFocus = focused;
    return true;
}

void ProjectDeinit()
{
    // Not the start-up reversed: settings and constants end right after the frame, and the screen
    // ends before the fonts, images and textures that were started after it.
    static const EntryServices::Step STEPS[] = {
        EntryServices::FRAME_DEINIT,    EntryServices::SETTINGS_DEINIT,   EntryServices::CONSTS_DEINIT,
        EntryServices::SOUND_DEINIT,    EntryServices::KEYBOARD_DEINIT,   EntryServices::MICE_DEINIT,
        EntryServices::SCREEN_DEINIT,   EntryServices::FONTS_DEINIT,      EntryServices::IMAGES_DEINIT,
        EntryServices::TEXTURES_DEINIT, EntryServices::SCRIPTS_DEINIT,    EntryServices::EVENTS_DEINIT,
        EntryServices::LOG_DEINIT,      EntryServices::GAME_FILES_DEINIT, EntryServices::MEMORY_LOG_DISABLE};
    StepsRun(STEPS, sizeof(STEPS) / sizeof(STEPS[0]));
}

void ScriptsInit()
{
    ScriptManager::instance.Init(HEAP_DEFAULT, theFiles);
}

void ScriptsDeinit()
{
    ScriptManager::instance.Deinit();
}
} // namespace Velmora
