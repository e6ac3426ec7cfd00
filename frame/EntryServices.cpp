/*
 * Turns a step's number into its name through a table indexed by the enumerator's value, for
 * following the order of steps in text.
 */
#include "EntryServices.h"

namespace Velmora
{
namespace
{
// Must keep the order of the Step enum: entry 0 is CLOCK_INIT, entry 18 CLOCK_RESET_REQUEST. A
// surplus name does not compile, but a forgotten one leaves a null at the end.
const char* const STEP_NAMES[EntryServices::STEP_COUNT] = {
    "CLOCK_INIT",         "MEMORY_INIT",          "EVENTS_INIT",         "MAIN_THREAD_INIT",
    "GAME_FILES_INIT",    "CONSTS_INIT",          "SAVE_FOLDER_INIT",    "SETTINGS_INIT",
    "LOG_INIT",           "SCRIPTS_INIT",         "SCREEN_INIT",         "MICE_INIT",
    "KEYBOARD_INIT",      "TEXTURES_INIT",        "IMAGES_INIT",         "FONTS_INIT",
    "SOUND_INIT",         "FRAME_INIT",           "CLOCK_RESET_REQUEST", "CLOCK_UPDATE",
    "MICE_UPDATE_ACTIVE", "MICE_UPDATE_INACTIVE", "KEYBOARD_UPDATE",     "SCRIPTS_UPDATE",
    "EVENTS_UPDATE",      "FRAME_UPDATE",         "FRAME_DEINIT",        "SETTINGS_DEINIT",
    "CONSTS_DEINIT",      "SOUND_DEINIT",         "KEYBOARD_DEINIT",     "MICE_DEINIT",
    "SCREEN_DEINIT",      "FONTS_DEINIT",         "IMAGES_DEINIT",       "TEXTURES_DEINIT",
    "SCRIPTS_DEINIT",     "EVENTS_DEINIT",        "LOG_DEINIT",          "GAME_FILES_DEINIT",
    "MEMORY_LOG_DISABLE"};
} // namespace

const char* EntryServices::StepNameGet(int step)
{
    // Takes an int, so negative numbers and STEP_COUNT itself can arrive and are caught here.
    return step >= 0 && step < STEP_COUNT ? STEP_NAMES[step] : "?";
}
} // namespace Velmora
