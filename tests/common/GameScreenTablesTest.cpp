// The game screen's tables: the pause taking effect in the next frame and the lives sprite.
#include "LivesDisplay.h"
#include "PauseSwitch.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
TEST(PauseSwitchTest, RequestsTakeEffectInTheNextEarlyUpdate)
{
    PauseSwitch pause;
    // Frame 1: the menu key twice still asks for a pause once.
    pause.Toggle();
    pause.Toggle();
    EXPECT_FALSE(pause.paused);
    // Frame 2's early update pauses; nothing more until the next request.
    EXPECT_EQ(PauseSwitch::CHANGE_PAUSE, pause.Apply());
    EXPECT_TRUE(pause.paused);
    EXPECT_EQ(PauseSwitch::CHANGE_NONE, pause.Apply());
    // Continue (or the key again) unpauses in the following frame.
    pause.Toggle();
    EXPECT_TRUE(pause.paused);
    EXPECT_EQ(PauseSwitch::CHANGE_UNPAUSE, pause.Apply());
    EXPECT_FALSE(pause.paused);
    // The quit button asks for a pause that is already asked for: one change only.
    pause.Request(true);
    pause.Request(true);
    EXPECT_EQ(PauseSwitch::CHANGE_PAUSE, pause.Apply());
    pause.Request(true);
    EXPECT_EQ(PauseSwitch::CHANGE_NONE, pause.Apply());
}

TEST(LivesDisplayTest, SpriteIndexIsClamped)
{
    const char* const names[] = {"OneShipShine", "TwoShipsShine", "ThreeShipsShine"};
    struct Case
    {
        int lives;
        const char* name;
    } cases[] = {{-2, "OneShipShine"},   {0, "OneShipShine"},    {1, "OneShipShine"},    {2, "TwoShipsShine"},
                 {3, "ThreeShipsShine"}, {4, "ThreeShipsShine"}, {40, "ThreeShipsShine"}};
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.name, names[LivesDisplay::SpriteIndexGet(c.lives, 3)]) << c.lives;
    }
}
} // namespace
