#pragma once
// Corvath's game-screen fixture: the engine services started in the program's order on the
// built Corvath data (build/<dir>/share/velmora/corvath/), a window on the test display that is
// never drawn, the random generator seeded, and the game screen run frame by frame with the
// clock's frame time and the held keys injected. Every warning must be read by the test.

#include "MainGame.h"
#include "Player.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Velmora
{
class Sound;

namespace TestSupport
{
const int KEY_UP = 126;
const int KEY_DOWN = 125;
const int KEY_LEFT = 123;
const int KEY_RIGHT = 124;
const int KEY_ACTION = 49;
const int KEY_ESCAPE = 53;
const int KEY_A = 0;
const int KEY_Z = 6;

class CorvathFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string DataFolderGet();
    // The game screen as the stack's only screen, or over the main menu.
    void GameStart(unsigned seed = 1, bool overMenu = false);
    void GameStop();
    // One frame of ms with only the named keys held; no drawing.
    void Frame(unsigned ms = 16, std::initializer_list<int> keys = {});
    void Frames(int count, unsigned ms = 16, std::initializer_list<int> keys = {});
    // Frames until the condition holds; false after the bound.
    template <class Condition>
    bool Until(Condition condition, int frames = 2000, unsigned ms = 16)
    {
        for (int i = 0; i < frames && !condition(); ++i)
        {
            Frame(ms);
        }
        return condition();
    }
    // Frames until the screen plays (state 1), with enemies held back so the level lasts.
    void PlayReach();
    static std::string LabelTextGet(const char* path);
    // The animation of a sprite widget, or "(none)".
    static std::string SpriteWidgetAnimationGet(const char* path);
    std::string WarningsTake() { return log.Take(); }

    MainGame& game = MainGame::instance;
    Player& player = Player::instance;
    LogRecorder log;
    std::unique_ptr<AlertRecorder> alerts;
    TemporaryFolder home;
    std::vector<Sound*> menuSounds;
};
} // namespace TestSupport
} // namespace Velmora
