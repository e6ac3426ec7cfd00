// The program's start-up, passes and shut-down, followed through recording services: the order
// of the steps, focus gating and the zero-length frame after focus returns, the quit flag.
#include "Entry.h"
#include "EntryServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmora;

namespace
{
// Stands in for the real services: a step does nothing but add its name to the trace, while the
// focus count and the quit flag are whatever the test last set. The order of the trace is thus the
// order in which the entry functions asked for the steps.
class RecordingServices : public EntryServices
{
public:
    void Run(Step step) override { trace.push_back(StepNameGet(step)); }
    int FocusCountGet() override { return focusCount; }
    bool QuitCheck() override { return quit; }

    std::vector<std::string> trace;
    int focusCount = 0;
    bool quit = false;
};

class EntryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The services are a global pointer, so the earlier one is put back in TearDown; otherwise
        // it would point into a destroyed fixture.
        previous = theEntryServices;
        theEntryServices = &services;
    }
    void TearDown() override { theEntryServices = previous; }

    RecordingServices services;
    EntryServices* previous = nullptr;
};

// The steps of one pass with focus, in order; the pass that regains focus has the clock reset
// before them.
const std::vector<std::string> FRAME = {"CLOCK_UPDATE",   "MICE_UPDATE_ACTIVE", "KEYBOARD_UPDATE",
                                        "SCRIPTS_UPDATE", "EVENTS_UPDATE",      "FRAME_UPDATE"};

// Takes the first list by value, so appending to it leaves the caller's list as it was.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(EntryTest, StartUpAndShutDownRunInTheirFixedOrder)
{
    // Cleared first, so that the check after ProjectInit shows the start-up itself setting it.
    hadFocus = false;
    ProjectInit();
    EXPECT_EQ(services.trace, (std::vector<std::string>{
                                  "CLOCK_INIT", "MEMORY_INIT", "EVENTS_INIT", "MAIN_THREAD_INIT",
                                  "GAME_FILES_INIT", "CONSTS_INIT", "SAVE_FOLDER_INIT", "SETTINGS_INIT",
                                  "LOG_INIT", "SCRIPTS_INIT", "SCREEN_INIT", "MICE_INIT", "KEYBOARD_INIT",
                                  "TEXTURES_INIT", "IMAGES_INIT", "FONTS_INIT", "SOUND_INIT", "FRAME_INIT"}));
    EXPECT_TRUE(hadFocus);
    services.trace.clear();
    ProjectDeinit();
    // Not the start-up reversed: the settings and constants go right after the frame, ahead of the
    // sound and the screen, and the clock, main thread and save folder have no closing step.
    EXPECT_EQ(services.trace,
              (std::vector<std::string>{"FRAME_DEINIT", "SETTINGS_DEINIT", "CONSTS_DEINIT", "SOUND_DEINIT",
                                        "KEYBOARD_DEINIT", "MICE_DEINIT", "SCREEN_DEINIT", "FONTS_DEINIT",
                                        "IMAGES_DEINIT", "TEXTURES_DEINIT", "SCRIPTS_DEINIT", "EVENTS_DEINIT",
                                        "LOG_DEINIT", "GAME_FILES_DEINIT", "MEMORY_LOG_DISABLE"}));
}

// The rows are successive passes and depend on their order, since each starts from the hadFocus
// the one before left. Only a count above zero is focus: 0 and -1 update the mice as inactive and
// nothing else. The third row (0 to 1) and the last (-1 to 2) regain focus and ask for the clock
// reset; the fourth stays at 1 and does not.
TEST_F(EntryTest, FramesRunOnlyWithFocusAndTheFirstAfterItReturnsLastsZero)
{
    struct Row
    {
        int focusCount;
        std::vector<std::string> expected;
    };
    // The screen starts with a focus count of 0; the start-up leaves hadFocus set.
    const std::vector<Row> rows = {
        {0, {"MICE_UPDATE_INACTIVE"}},
        {0, {"MICE_UPDATE_INACTIVE"}},
        {1, Joined({"CLOCK_RESET_REQUEST"}, FRAME)},
        {1, FRAME},
        {-1, {"MICE_UPDATE_INACTIVE"}},
        {2, Joined({"CLOCK_RESET_REQUEST"}, FRAME)},
    };
    ProjectInit();
    int pass = 0;
    for (const Row& row : rows)
    {
        // Drops the start-up's steps on the first row and the previous pass's on the others.
        services.trace.clear();
        services.focusCount = row.focusCount;
        EXPECT_TRUE(ProjectUpdate());
        EXPECT_EQ(services.trace, row.expected) << "pass " << pass++;
    }
}

TEST_F(EntryTest, APassThatFindsTheQuitFlagDoesNothingElse)
{
    ProjectInit();
    // With focus a pass would run the whole frame, so the empty trace can only come from the quit
    // flag.
    services.focusCount = 1;
    services.quit = true;
    services.trace.clear();
    EXPECT_FALSE(ProjectUpdate());
    EXPECT_TRUE(services.trace.empty());
}
} // namespace
