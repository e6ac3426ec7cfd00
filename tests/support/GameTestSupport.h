#pragma once
// A game-screen fixture for any game: the engine services started in the program's order on the
// game's built data (build/<dir>/share/velmora/<game>/), a window on the test display that is
// never drawn, the random generator seeded, and a screen run frame by frame with the clock's
// frame time and the held keys injected. The log goes to an in-memory save folder; every warning
// must be read by the test (TearDown fails on one left over). Main thread only.

#include "BotKeys.h"
#include "Replay.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Velmora
{
class GameState;
class VornCubeCommon;
class Sound;

namespace TestSupport
{
class GameFixture : public ::testing::Test
{
protected:
    // game: the name of the built data set ("tavelin").
    explicit GameFixture(const char* game) : gameName(game) {}

    void SetUp() override;
    void TearDown() override;

    // The folder of the game's built data.
    std::string DataFolderGet() const;
    // Starts screen as the game-state stack's only screen (its Init), after seeding the random
    // generator.
    void ScreenStart(GameState* screen, unsigned seed);
    // The same, with the main menu put under it on the stack when overMenu.
    void ScreenStart(GameState* screen, unsigned seed, bool overMenu);
    // Ends the screen (its Deinit); ScreenStart may follow.
    void GameStop();
    // Frames of ms until the condition holds; false after the bound.
    template <class Condition>
    bool Until(Condition condition, int frames = 2000, unsigned ms = 16)
    {
        for (int i = 0; i < frames && !condition(); ++i)
        {
            Frame(ms);
        }
        return condition();
    }
    // The cube of a cell of the loaded level, made from the template Number when the cell is
    // empty; its top set flat at altitude (bottom 0) and its Number set.
    static VornCubeCommon* CubeFlatSet(int column, int row, float altitude, int number);
    // One frame of ms: the keys held (those not named are released), the state changes, the
    // fade, the GUI and the screen's early update and update. No drawing.
    void Frame(unsigned ms = 16, std::initializer_list<int> keys = {});
    // The same with the keys as HeldKey bits.
    void FrameHeld(unsigned ms, uint16_t held);
    // The same with the held keys' codes.
    void FrameKeys(unsigned ms, const std::vector<int>& keys);
    void Frames(int count, unsigned ms = 16, std::initializer_list<int> keys = {});
    // The input appended to the replay's recording, then the frame run from the recorded copy.
    void FrameRecorded(Replay* replay, const FrameInput& input);
    // The label's text, or "(none)" without the label.
    static std::string LabelTextGet(const char* path);
    // The animation a sprite widget shows, or "(none)".
    static std::string SpriteWidgetAnimationGet(const char* path);
    // The warnings logged since the last call.
    std::string WarningsTake();

    const char* gameName;
    LogRecorder log;
    std::unique_ptr<AlertRecorder> alerts;
    TemporaryFolder home;
    bool started = false;
    // The sounds the loading screen keeps for the menus.
    std::vector<Sound*> menuSounds;

private:
    void MenuSoundsLoad();
    void KeysApply(const std::vector<int>& keys);
    void FrameRun(unsigned ms);
};
} // namespace TestSupport
} // namespace Velmora
