#pragma once
// Tavelin's game-screen fixture: the engine services started in the program's order on the
// built Tavelin data (build/<dir>/share/velmora/tavelin/), a window on the test display that is
// never drawn, the random generator seeded, and the game screen run frame by frame with the
// clock's frame time and the held keys injected. The log goes to an in-memory save folder;
// every warning must be read by the test (TearDown fails on one left over).

#include "Player.h"
#include "Point3.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Velmora
{
class MainGame;
class Sound;
class VornSprite;

namespace TestSupport
{
// Key codes of the world manager's actions and of the menu key.
const int KEY_UP = 126;
const int KEY_DOWN = 125;
const int KEY_LEFT = 123;
const int KEY_RIGHT = 124;
const int KEY_ACTION = 49;
const int KEY_SECONDARY = 11;
const int KEY_ESCAPE = 53;

class TavelinFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder of the built data.
    static std::string DataFolderGet();
    // Starts the game screen as the game-state stack's only screen (its Init), after seeding the
    // random generator.
    void GameStart(unsigned seed = 1);
    // Ends the game screen (its Deinit); GameStart may follow.
    void GameStop();
    // One frame of ms: the keys held (those not named are released), the state changes, the
    // fade, the GUI and the screen's early update and update. No drawing.
    void Frame(unsigned ms = 16, std::initializer_list<int> keys = {});
    void Frames(int count, unsigned ms = 16, std::initializer_list<int> keys = {});
    // Frames until the game screen plays (state 1); fails the test after a bound.
    void PlayReach();
    // Every bug in play back in its pool at once.
    void BugsClear();
    // Every bug, flower, rock, bomb, explosion and bullet out of play at once.
    void BoardClear();
    // The middle of the sprite's collision box.
    static Point3<float> BoxCentreGet(VornSprite* sprite);
    // The label's text, or "(none)" without the label.
    static std::string LabelTextGet(const char* path);
    // The warnings logged since the last call.
    std::string WarningsTake();

    MainGame& game;
    Player& player = Player::instance;
    LogRecorder log;
    std::unique_ptr<AlertRecorder> alerts;
    TemporaryFolder home;
    bool started = false;
    // The sounds the loading screen keeps for the menus.
    std::vector<Sound*> menuSounds;

private:
    void MenuSoundsLoad();

public:
    TavelinFixture();
};
} // namespace TestSupport
} // namespace Velmora
