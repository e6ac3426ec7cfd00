// Sprites and the fade drawn through the screen and compared with pictures computed here:
// rotation and scale about the sprite's position, grid cells of a sheet, the backward half of a
// ping-pong pass, and a fade at its midpoint.
#include "DrawTestSupport.h"
#include "FadeManager.h"
#include "Sprite.h"
#include "SpriteAnimation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velmora;
using TestSupport::Picture;

namespace
{
// The fixture registers small solid-coloured pictures and one sprite document, and the tests load
// sprites from it by animation name, draw them inside a FrameDraw callback and get the finished
// frame back as a Picture. Expected frames are built with BoxFill on the background colour or
// worked out pixel by pixel, then compared with a small colour tolerance. Sprites are set up and
// updated before the draw and released with Deinit after it, while the fade test drives the shared
// FadeManager instance instead.
const ColorRGBA8 RED(255, 0, 0, 255);
const ColorRGBA8 GREEN(0, 255, 0, 255);
const ColorRGBA8 YELLOW(255, 255, 0, 255);
const ColorRGBA8 WHITE(255, 255, 255, 255);

class SpriteDrawTest : public TestSupport::DrawFixture
{
protected:
    void SetUp() override
    {
        DrawFixture::SetUp();
        // 16 x 8: the left half red, the right half green.
        Picture box(16, 8, RED);
        for (int y = 0; y < 8; ++y)
        {
            for (int x = 8; x < 16; ++x)
            {
                box.At(x, y) = GREEN;
            }
        }
        PictureSet("Pics/Box", box);
        // Three cells of 8 x 8: red, green, yellow.
        Picture sheet(24, 8, RED);
        for (int y = 0; y < 8; ++y)
        {
            for (int x = 8; x < 24; ++x)
            {
                sheet.At(x, y) = x < 16 ? GREEN : YELLOW;
            }
        }
        PictureSet("Pics/Sheet", sheet);
        PictureSet("Pics/Solid/001", Picture(6, 6, RED));
        PictureSet("Pics/Solid/002", Picture(6, 6, GREEN));
        PictureSet("Pics/Solid/003", Picture(6, 6, WHITE));
        // Box and Centered should give the same offset, since 8|4 is the middle of a 16 x 8
        // picture. PingPong has three 10 ms frames, so one pass lasts 30 ms and the way there and
        // back 60 ms.
        DocumentSet("Sprites/Draw", R"({
          "Box": {"Filename": "Pics/Box", "Origin": "8|4"},
          "Centered": {"Filename": "Pics/Box", "Origin": "Center"},
          "Cells": {"Filename": "Pics/Sheet", "FrameSize": "8|8", "ImageSequence": [3, 1]},
          "PingPong": {"Filename": "Pics/Solid", "FrameCount": 3, "FrameDuration": 10, "PlayType": "PingPongLoop"}
        })");
    }
};

TEST_F(SpriteDrawTest, RotationAndScaleTurnAboutThePosition)
{
    Sprite sprite;
    sprite.Init("Sprites/Draw", "Box");
    ASSERT_NE(sprite.animation, nullptr);
    // The origin is negated into the offset: 8|4 puts the top left corner at (-8, -4) from the
    // position.
    EXPECT_EQ(sprite.FullBoundsGet(), Box2<float>(-8, -4, 16, 8));
    EXPECT_EQ(sprite.SizeGet(0), Point2<float>(16, 8));
    sprite.position = Point2<float>(100, 60);
    sprite.rotation = 90.0f;
    sprite.scale = Point2<float>(2, 1);
    Sprite plain;
    plain.Init("Sprites/Draw", "Centered");
    EXPECT_EQ(plain.OffsetGet(0), Point2<float>(-8, -4));
    plain.position = Point2<float>(180, 120);
    Picture frame = FrameDraw(
        [&]()
        {
            sprite.Draw();
            plain.Draw();
        });
    // Two sprites make four polygons. The matrix stack must also be back to a single entry, so the
    // transform used for the rotated sprite does not leak into later drawing.
    EXPECT_EQ(Screen::instance.polygonCount, 4);
    EXPECT_EQ(Screen::instance.matrixStack.SizeGet(), 1);

    // Each pixel centre taken back into the picture: a positive angle turns counter-clockwise on
    // the screen (local x points up at 90 degrees), and the scale stretches the local x.
    int checked = 0;
    int wrong = 0;
    for (int y = 0; y < HEIGHT; ++y)
    {
        for (int x = 0; x < WIDTH; ++x)
        {
            const float dx = x + 0.5f - 100;
            const float dy = y + 0.5f - 60;
            // Inverse of the sprite's transform: undo the quarter turn, then halve local x for the
            // scale of 2. Pixel (100, 50) has dx 0.5 and dy -9.5, so a is 4.75 and b is 0.5,
            // giving u 12.75 and v 4.5, which is in the green half.
            const float a = -dy / 2.0f;
            const float b = dx;
            const float u = a + 8;
            const float v = b + 4;
            ColorRGBA8 expected;
            // The 0.75 margins leave out pixels near the outline and the red-green seam, where
            // filtering or edge coverage may mix colours.
            if (u > 0.75f && u < 7.25f && v > 0.75f && v < 7.25f)
            {
                expected = RED;
            }
            else if (u > 8.75f && u < 15.25f && v > 0.75f && v < 7.25f)
            {
                expected = GREEN;
            }
            else if ((u < -0.75f || u > 16.75f || v < -0.75f || v > 8.75f) && (x < 160 || y < 100))
            {
                expected = background;
            }
            else
            {
                continue;
            }
            ++checked;
            wrong += TestSupport::ColorNear(frame.At(x, y), expected, 2) ? 0 : 1;
        }
    }
    // Guards against a loop that skips nearly everything and so passes without testing much.
    EXPECT_GT(checked, WIDTH * HEIGHT / 2);
    EXPECT_EQ(wrong, 0);

    // The unturned sprite is centred on its position.
    Picture expected(WIDTH, HEIGHT, background);
    // Position (180, 120) plus offset (-8, -4) puts the corner at (172, 116), with the colour seam
    // exactly at x 180.
    BoxFill(&expected, 172, 116, 8, 8, RED);
    BoxFill(&expected, 180, 116, 8, 8, GREEN);
    for (int y = 100; y < HEIGHT; ++y)
    {
        for (int x = 160; x < WIDTH; ++x)
        {
            EXPECT_TRUE(TestSupport::ColorNear(frame.At(x, y), expected.At(x, y), 2)) << x << "," << y;
        }
    }
    sprite.Deinit();
    plain.Deinit();
}

TEST_F(SpriteDrawTest, SheetCellsAndPingPongFrames)
{
    Sprite cells;
    cells.Init("Sprites/Draw", "Cells");
    ASSERT_NE(cells.animation, nullptr);
    ASSERT_EQ(cells.animation->frames.SizeGet(), 2);
    EXPECT_EQ(cells.SizeGet(0), Point2<float>(8, 8));
    Sprite secondCell;
    secondCell.Init("Sprites/Draw", "Cells");
    // With no duration given a frame lasts 33 ms, so 40 ms falls in the second frame of the
    // sequence.
    secondCell.Update(40);
    cells.position = Point2<float>(10, 10);
    secondCell.position = Point2<float>(30, 10);

    // Frames of 10 ms: red, green, white; times 25, 30 (the last frame) and 45 (15 backwards).
    Sprite pingPong[3];
    const unsigned times[3] = {25, 30, 45};
    for (int i = 0; i < 3; ++i)
    {
        pingPong[i].Init("Sprites/Draw", "PingPong");
        pingPong[i].Update(times[i]);
        // The time is kept unfolded on the way back: 45 stays 45 although one pass is only 30 ms.
        // Time 30 is the turning point, just past the last frame's 20 to 29, and must still show
        // white.
        EXPECT_EQ(pingPong[i].time, times[i]);
        pingPong[i].position = Point2<float>(10 + 20 * i, 40);
    }
    Picture frame = FrameDraw(
        [&]()
        {
            cells.Draw();
            secondCell.Draw();
            for (Sprite& sprite : pingPong)
            {
                sprite.Draw();
            }
        });
    Picture expected(WIDTH, HEIGHT, background);
    // ImageSequence 3 then 1: the third cell, then the first.
    BoxFill(&expected, 10, 10, 8, 8, YELLOW);
    BoxFill(&expected, 30, 10, 8, 8, RED);
    BoxFill(&expected, 10, 40, 6, 6, WHITE);
    BoxFill(&expected, 30, 40, 6, 6, WHITE);
    BoxFill(&expected, 50, 40, 6, 6, GREEN);
    // The whole frame is compared, so stray pixels outside the boxes fail too.
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, expected, 2), 0);
    cells.Deinit();
    secondCell.Deinit();
    for (Sprite& sprite : pingPong)
    {
        sprite.Deinit();
    }
}

TEST_F(SpriteDrawTest, ClippedAnimationDrawAndHiddenSprites)
{
    Sprite sprite;
    sprite.Init("Sprites/Draw", "Box");
    // The clip box is in the animation's space (offset (-8, -4)); its corner lands at the position.
    Box2<float> clip(-2, -4, 6, 8);
    Sprite hidden;
    hidden.Init("Sprites/Draw", "Box");
    hidden.visible = false;
    // If it were drawn, this sprite would cover background pixels around (100, 100) and fail the
    // full comparison.
    hidden.position = Point2<float>(100, 100);
    Picture frame = FrameDraw(
        [&]()
        {
            sprite.animation->Draw(Point2<float>(40, 20), 0, &clip, COLOR_RGBA8_WHITE, 0.0f);
            hidden.Draw();
        });
    Picture expected(WIDTH, HEIGHT, background);
    // The clip's x range of -2 to 4 is picture columns 6 to 11 once the offset of -8 is taken off:
    // two red columns, then four green. Its height of 8 keeps every row.
    BoxFill(&expected, 40, 20, 2, 8, RED);
    BoxFill(&expected, 42, 20, 4, 8, GREEN);
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, expected, 2), 0);
    sprite.Deinit();
    hidden.Deinit();
}

TEST_F(SpriteDrawTest, FadeAtItsMidpoint)
{
    FadeManager& fade = FadeManager::instance;
    fade.Init();
    EXPECT_EQ(fade.area, Box2<float>(0, 0, WIDTH, HEIGHT));
    fade.ColorSet(COLOR_RGBA8_TRANSPARENT);
    Picture untouched = FrameDraw([&]() { fade.Draw(); });
    // A fully transparent fade submits no geometry at all, so the frame must match the background
    // with zero tolerance.
    EXPECT_EQ(Screen::instance.polygonCount, 0);
    EXPECT_EQ(TestSupport::PixelsDifferentCount(untouched, Picture(WIDTH, HEIGHT, background), 0), 0);

    fade.FadeToColor(YELLOW, 400);
    fade.Update(200);
    const ColorRGBA8 shown = fade.ColorCurrentGet();
    // Half of 255 is 127.5, truncated to 127; alpha is interpolated along with the colour.
    EXPECT_EQ(shown, ColorRGBA8(127, 127, 0, 127));
    Picture frame = FrameDraw([&]() { fade.Draw(); });
    // Premultiplied over the background: c * a + d * (1 - a).
    const float a = shown.alpha / 255.0f;
    // The shown colour is weighted by its alpha once more: red adds 127 * 127 / 255, about 63, to
    // the dimmed background. Adding 0.5 makes the cast round to nearest.
    const ColorRGBA8 blended(static_cast<unsigned char>(shown.red * a + background.red * (1 - a) + 0.5f),
                             static_cast<unsigned char>(shown.green * a + background.green * (1 - a) + 0.5f),
                             static_cast<unsigned char>(shown.blue * a + background.blue * (1 - a) + 0.5f),
                             255);
    EXPECT_EQ(TestSupport::PixelsDifferentCount(frame, Picture(WIDTH, HEIGHT, blended), 2), 0);
    // The second 200 ms completes the 400 ms, and the fade must end exactly there.
    fade.Update(200);
    EXPECT_FALSE(fade.fading);
    // The manager is a shared instance that outlives this test, so the finished yellow is cleared
    // from it.
    fade.ColorSet(COLOR_RGBA8_TRANSPARENT);
}
} // namespace
