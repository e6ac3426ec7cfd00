#pragma once
// The engine services that the program's start-up, frame-loop passes and shut-down call, one
// step each, behind one interface so that their order can be followed without a display. The
// engine's own implementation is EntryServicesEngine. Main thread only.

namespace Velmora
{
class EntryServices
{
public:
    enum Step
    {
        // Start-up.
        CLOCK_INIT,
        MEMORY_INIT,
        EVENTS_INIT,
        MAIN_THREAD_INIT,
        GAME_FILES_INIT,
        CONSTS_INIT,
        SAVE_FOLDER_INIT,
        SETTINGS_INIT,
        LOG_INIT,
        SCRIPTS_INIT,
        SCREEN_INIT,
        MICE_INIT,
        KEYBOARD_INIT,
        TEXTURES_INIT,
        IMAGES_INIT,
        FONTS_INIT,
        SOUND_INIT,
        FRAME_INIT,
        // One pass.
        CLOCK_RESET_REQUEST,
        CLOCK_UPDATE,
        MICE_UPDATE_ACTIVE,
        MICE_UPDATE_INACTIVE,
        KEYBOARD_UPDATE,
        SCRIPTS_UPDATE,
        EVENTS_UPDATE,
        FRAME_UPDATE,
        // Shut-down.
        FRAME_DEINIT,
        SETTINGS_DEINIT,
        CONSTS_DEINIT,
        SOUND_DEINIT,
        KEYBOARD_DEINIT,
        MICE_DEINIT,
        SCREEN_DEINIT,
        FONTS_DEINIT,
        IMAGES_DEINIT,
        TEXTURES_DEINIT,
        SCRIPTS_DEINIT,
        EVENTS_DEINIT,
        LOG_DEINIT,
        GAME_FILES_DEINIT,
        MEMORY_LOG_DISABLE,
        STEP_COUNT
    };

    EntryServices() {}
    virtual ~EntryServices() {}
    EntryServices(const EntryServices&) = delete;
    EntryServices& operator=(const EntryServices&) = delete;

    // Carries out one step.
    virtual void Run(Step step) = 0;
    // The screen's focus count: focused while above 0.
    virtual int FocusCountGet() = 0;
    // The application object's quit request.
    virtual bool QuitCheck() = 0;

    // The step's name in upper case ("CLOCK_INIT"); "?" out of range.
    static const char* StepNameGet(int step);
};
} // namespace Velmora
