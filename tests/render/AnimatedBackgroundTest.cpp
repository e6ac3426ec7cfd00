// Animated backgrounds: the loop's time, the items' fades, drift and animation time, series
// cross-fades and malformed files, without drawing (the pictures are missing).
#include "AnimatedBackground.h"
#include "AnimatedBackgroundManager.h"
#include "Linux/Screen.h"
#include "Sprite.h"
#include "SpriteTestSupport.h"

#include <gtest/gtest.h>

using namespace Velmora;

namespace
{
// Loads backgrounds from documents written by the tests, draws their items at chosen times and
// reads what each draw left in the sprites. Updates, drawing and loading go through the one shared
// manager, while the item tests call Draw on an item directly with a time of their own. Whether an
// item drew is seen by this marker colour: it is put into the sprite beforehand, and an item
// outside its time leaves it there, whereas one drawn at zero alpha replaces it with transparent
// white.
const ColorRGBA8 UNTOUCHED(1, 2, 3, 4);

class AnimatedBackgroundTest : public TestSupport::SpriteFixture
{
protected:
    void SetUp() override
    {
        SpriteFixture::SetUp();
        // The qualified name runs ScreenCommon's own Init. The screen is set up before the
        // manager, and TearDown takes them down in the opposite order.
        Screen::instance.ScreenCommon::Init(HEAP_DEFAULT, "Graphics", nullptr);
        AnimatedBackgroundManager::instance.Init();
        DocumentSet("Sprites/BG", R"({"Cloud": {"Filename": "Pics/Cloud", "FrameCount": 3},
                                      "One": "Pics/One", "Two": "Pics/Two", "Three": "Pics/Three"})");
        // Item 0 has every timing value, item 1 has none, item 2 is a series with a number among
        // its names, and item 3 names no animation.
        DocumentSet("AnimatedBackgrounds/BG",
                    R"({"Duration": 10000, "SpriteResourceFile": "Sprites/BG", "Items": [
            {"Type": "Sprite", "Animation": "Cloud", "StartTime": 1000, "FadeDuration": 500,
             "OpaqueDuration": 2000, "Position": "10|20", "Velocity": "10|0", "Scale": "2|3"},
            {"Type": "Sprite", "Animation": "Cloud"},
            {"Type": "SpriteAnimationSeries", "Series": ["One", 5, "Two", "Three"], "OpaqueDuration": 3000,
             "FadeDuration": 1000, "Position": "4|5"},
            {"Type": "Sprite"}
        ]})");
    }
    void TearDown() override
    {
        // The manager outlives the test, so a tint left here would colour the sprites of the next
        // one.
        AnimatedBackgroundManager::instance.tint = COLOR_RGBA8_WHITE;
        AnimatedBackgroundManager::instance.Deinit();
        Screen::instance.ScreenCommon::Deinit();
        SpriteFixture::TearDown();
    }
    AnimatedBackground* Load()
    {
        // Setting the path already in use keeps the background, so a test may call Load again and
        // still use item pointers it got earlier.
        AnimatedBackgroundManager::instance.BackgroundSet("AnimatedBackgrounds/BG");
        return AnimatedBackgroundManager::instance.background;
    }
    // The colour the item gave its sprite at time t; UNTOUCHED when it drew nothing.
    static ColorRGBA8 SpriteDraw(AnimatedBackgroundSprite* item, unsigned t)
    {
        item->sprite->color = UNTOUCHED;
        item->Draw(t);
        return item->sprite->color;
    }
};

TEST_F(AnimatedBackgroundTest, LoopTimeWrapsAtTheDuration)
{
    AnimatedBackground* background = Load();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->items.SizeGet(), 4);
    // 21 updates of 500 ms make 10500 ms, which the duration of 10000 wraps to 500.
    for (int i = 0; i < 21; ++i)
    {
        AnimatedBackgroundManager::instance.Update(500);
    }
    EXPECT_EQ(background->time, 500u);
    AnimatedBackgroundManager::instance.paused = true;
    AnimatedBackgroundManager::instance.Update(500);
    EXPECT_EQ(background->time, 500u);
    // Drawn while paused, frozen.
    AnimatedBackgroundManager::instance.Draw();
}

TEST_F(AnimatedBackgroundTest, SpriteItemFadesAndDrifts)
{
    AnimatedBackgroundSprite* item = static_cast<AnimatedBackgroundSprite*>(Load()->items[0]);
    ASSERT_NE(item->sprite, nullptr);
    EXPECT_EQ(item->sprite->scale, Point2<float>(2, 3));
    EXPECT_EQ(item->fadeOutEnd, 4000u);
    struct Case
    {
        unsigned t;
        ColorRGBA8 colour;
    };
    // Fade in runs from 1000 to 1500, full colour to 3500 and fade out to 4000. The start is
    // inside the span and the end outside it. Halfway through a fade, at 1250 and 3750, alpha is
    // 127.5 cut to 127.
    const Case cases[] = {
        {999, UNTOUCHED},
        {1000, ColorRGBA8(255, 255, 255, 0)},
        {1250, ColorRGBA8(255, 255, 255, 127)},
        {1500, COLOR_RGBA8_WHITE},
        {3499, COLOR_RGBA8_WHITE},
        {3750, ColorRGBA8(255, 255, 255, 127)},
        {4000, UNTOUCHED},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(SpriteDraw(item, c.t), c.colour) << c.t;
    }
    // Drawn again because the last case was past the end. After 250 ms at 10 units a second, x has
    // moved from 10 to 12.5.
    SpriteDraw(item, 1250);
    EXPECT_FLOAT_EQ(item->sprite->position.x, 12.5f);
    EXPECT_FLOAT_EQ(item->sprite->position.y, 20.0f);
    // The animation (3 frames of 33 ms) shows 250 ms after the start.
    EXPECT_EQ(item->sprite->time, 250u % 99u);

    // The tint modulates the colour.
    AnimatedBackgroundManager::instance.tint = ColorRGBA8(255, 0, 255, 255);
    // The item is fully opaque white at 2000, so the product is the tint itself.
    EXPECT_EQ(SpriteDraw(item, 2000), ColorRGBA8(255, 0, 255, 255));
}

TEST_F(AnimatedBackgroundTest, AlwaysShownItemCountsFromZero)
{
    AnimatedBackgroundSprite* item = static_cast<AnimatedBackgroundSprite*>(Load()->items[1]);
    EXPECT_EQ(item->startTime, -1);
    EXPECT_EQ(SpriteDraw(item, 0), COLOR_RGBA8_WHITE);
    // The start time of -1 is subtracted like any other, so time 0 counts as 1 ms elapsed and 9999
    // as 10000.
    EXPECT_EQ(item->sprite->time, 1u);
    EXPECT_EQ(SpriteDraw(item, 9999), COLOR_RGBA8_WHITE);
    EXPECT_EQ(item->sprite->time, 10000u % 99u);
    // An item without an animation has no sprite and draws nothing.
    EXPECT_EQ(static_cast<AnimatedBackgroundSprite*>(Load()->items[3])->sprite, nullptr);
    Load()->items[3]->Draw(100);
}

TEST_F(AnimatedBackgroundTest, SeriesCrossFades)
{
    AnimatedBackgroundSeries* series = static_cast<AnimatedBackgroundSeries*>(Load()->items[2]);
    // The number is skipped.
    ASSERT_EQ(series->sprites.SizeGet(), 3);
    // One turn of a sprite is 3000 ms opaque plus the 1000 ms fade into the next.
    EXPECT_EQ(series->period, 4000u);
    auto drawn = [&](unsigned t)
    {
        for (int i = 0; i < 3; ++i)
        {
            series->sprites[i]->color = UNTOUCHED;
        }
        series->Draw(t);
    };
    // 9500 is 1500 ms into the third turn, so sprite 2 shows alone.
    drawn(9500);
    EXPECT_EQ(series->sprites[0]->color, UNTOUCHED);
    EXPECT_EQ(series->sprites[1]->color, UNTOUCHED);
    EXPECT_EQ(series->sprites[2]->color, COLOR_RGBA8_WHITE);
    EXPECT_EQ(series->sprites[2]->position, Point2<float>(4, 5));
    // 11500 is 3500 ms into that turn, halfway through the fade. The next sprite, wrapping round
    // to 0, comes in at alpha 127 while the current one stays opaque.
    drawn(11500);
    EXPECT_EQ(series->sprites[2]->color, COLOR_RGBA8_WHITE);
    EXPECT_EQ(series->sprites[0]->color, ColorRGBA8(255, 255, 255, 127));
    EXPECT_EQ(series->sprites[1]->color, UNTOUCHED);
}

TEST_F(AnimatedBackgroundTest, SettingTheSamePathDoesNothing)
{
    AnimatedBackgroundManager& manager = AnimatedBackgroundManager::instance;
    LogClear();
    manager.BackgroundSet("AnimatedBackgrounds/Missing");
    AnimatedBackground* failed = manager.background;
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->items.SizeGet(), 0);
    EXPECT_EQ(LogCount("AnimatedBackground::Load -- unable to find animated background: "
                       "\"AnimatedBackgrounds/Missing\"\n"),
              1);
    // A failed load still leaves an empty background under its path, so it is not tried again. The
    // log count shows this more surely than the pointer, as a new object could get the same
    // address.
    manager.BackgroundSet("AnimatedBackgrounds/Missing");
    EXPECT_EQ(manager.background, failed);
    EXPECT_EQ(LogCount("AnimatedBackground::Load"), 1);
    manager.Update(100);
    manager.Draw();
    manager.BackgroundSet(nullptr);
    EXPECT_EQ(manager.background, nullptr);
    EXPECT_EQ(manager.path, nullptr);
}

TEST_F(AnimatedBackgroundTest, MalformedFilesWarnAndStayEmpty)
{
    struct Case
    {
        const char* text;
        const char* warning;
        int items;
    };
    // A file that can't be parsed or names no sprite resource gives no items. An unknown or
    // non-text type drops that item alone, and an unknown animation keeps the item but warns.
    const Case cases[] = {
        {"{\"Duration\": ",
         "AnimatedBackground::Load -- failed to load animated background: \"AnimatedBackgrounds/Bad\"\n", 0},
        {R"({"Duration": 100, "Items": [{"Type": "Sprite"}]})",
         "AnimatedBackground -- Missing SpriteResourceFile in file: AnimatedBackgrounds/Bad\n", 0},
        {R"({"SpriteResourceFile": "Sprites/BG", "Items": [{"Type": "Star"}, {"Type": 3}, {"Type": "Sprite"}]})",
         "AnimatedBackground -- Unrecognized Item Type: Star\n", 1},
        {R"({"SpriteResourceFile": "Sprites/BG", "Items": [{"Type": "Sprite", "Animation": "Rain",
             "Position": "1|x"}]})",
         "SpriteManager -- Unable to find sprite animation \"Rain\" in resource file \"Sprites/BG\"\n", 1},
    };
    AnimatedBackgroundManager& manager = AnimatedBackgroundManager::instance;
    for (const Case& c : cases)
    {
        DocumentSet("AnimatedBackgrounds/Bad", c.text);
        LogClear();
        manager.BackgroundSet("AnimatedBackgrounds/Bad");
        ASSERT_NE(manager.background, nullptr);
        EXPECT_EQ(manager.background->items.SizeGet(), c.items) << c.text;
        EXPECT_EQ(LogCount(c.warning), 1) << c.text << "\n" << LogGet();
        manager.Update(100);
        manager.Draw();
        // Each case reuses the same path, so without this the next one would not be loaded.
        manager.BackgroundSet(nullptr);
    }
}
} // namespace
