/*
 * Runs start-up, frame and shut-down as fixed lists of steps, handed one by one to the object
 * behind theProjectServices. The order within a list matters: the constants, for example, load
 * before the settings whose defaults they supply. hadFocus carries the focus state from one frame
 * to the next, which is how ProjectUpdate notices focus coming back.
 */
#include "Project.h"

#include "FileManager.h"
#include "ProjectServices.h"
#include "ProjectServicesEngine.h"
#include "ScriptManager.h"

namespace Velmora
{
namespace
{
ProjectServicesEngine servicesEngine;

void StepsRun(const ProjectServices::Step* steps, int count)
{
    for (int i = 0; i < count; ++i)
    {
        theProjectServices->Run(steps[i]);
    }
}
} // namespace

// The steps and queries go through this pointer rather than servicesEngine, so pointing it
// elsewhere redirects them all.
ProjectServices* theProjectServices = &servicesEngine;
bool hadFocus = false;

void ProjectInit()
{
    static const ProjectServices::Step ENGINE_STEPS[] = {
        ProjectServices::CLOCK_INIT,       ProjectServices::MEMORY_INIT,      ProjectServices::EVENTS_INIT,
        ProjectServices::MAIN_THREAD_INIT, ProjectServices::GAME_FILES_INIT,  ProjectServices::CONSTS_INIT,
        ProjectServices::SAVE_FOLDER_INIT, ProjectServices::SETTINGS_INIT,    ProjectServices::LOG_INIT,
        ProjectServices::SCRIPTS_INIT,     ProjectServices::SCREEN_INIT,      ProjectServices::MICE_INIT,
        ProjectServices::KEYBOARD_INIT};
    static const ProjectServices::Step MANAGER_STEPS[] = {
        ProjectServices::TEXTURES_INIT, ProjectServices::IMAGES_INIT, ProjectServices::FONTS_INIT,
        ProjectServices::SOUND_INIT, ProjectServices::FRAME_INIT};
    StepsRun(ENGINE_STEPS, sizeof(ENGINE_STEPS) / sizeof(ENGINE_STEPS[0]));
    // Counts as focused, so a first frame with focus asks for no extra clock reset.
    hadFocus = true;
    StepsRun(MANAGER_STEPS, sizeof(MANAGER_STEPS) / sizeof(MANAGER_STEPS[0]));
}

bool ProjectUpdate()
{
    static const ProjectServices::Step FRAME_STEPS[] = {
        ProjectServices::CLOCK_UPDATE,   ProjectServices::MICE_UPDATE_ACTIVE, ProjectServices::KEYBOARD_UPDATE,
        ProjectServices::SCRIPTS_UPDATE, ProjectServices::EVENTS_UPDATE,      ProjectServices::FRAME_UPDATE};
    ProjectServices* services = theProjectServices;
    // Asked before the steps run, so a quit request ends the loop without another frame.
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
            services->Run(ProjectServices::CLOCK_RESET_REQUEST);
        }
        StepsRun(FRAME_STEPS, sizeof(FRAME_STEPS) / sizeof(FRAME_STEPS[0]));
    }
    else
    {
        // Without focus the clock, scripts and frame steps do not run; only the mice are serviced.
        services->Run(ProjectServices::MICE_UPDATE_INACTIVE);
    }
    hadFocus = focused;
    return true;
}

void ProjectDeinit()
{
    // The frame goes first, as its shut-down still reads the constants for the list to unload.
    // Fonts, images and textures end in the reverse of their starting order.
    static const ProjectServices::Step STEPS[] = {
        ProjectServices::FRAME_DEINIT,   ProjectServices::SETTINGS_DEINIT, ProjectServices::CONSTS_DEINIT,
        ProjectServices::SOUND_DEINIT,   ProjectServices::KEYBOARD_DEINIT, ProjectServices::MICE_DEINIT,
        ProjectServices::SCREEN_DEINIT,  ProjectServices::FONTS_DEINIT,    ProjectServices::IMAGES_DEINIT,
        ProjectServices::TEXTURES_DEINIT, ProjectServices::SCRIPTS_DEINIT, ProjectServices::EVENTS_DEINIT,
        ProjectServices::LOG_DEINIT,     ProjectServices::GAME_FILES_DEINIT, ProjectServices::MEMORY_LOG_DISABLE};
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
