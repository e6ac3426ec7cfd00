#pragma once
// A fixture for the tests that draw sprites, text and the fade: a windowed screen under the
// private X server, the sprite fixture's game data in memory, and expected pictures computed by
// the tests.

#include "DisplayTestSupport.h"
#include "Linux/Screen.h"
#include "SpriteTestSupport.h"

#include <cmath>

namespace Velmora
{
namespace TestSupport
{
class DrawFixture : public SpriteFixture
{
protected:
    static constexpr int WIDTH = 256;
    static constexpr int HEIGHT = 192;

    void SetUp() override
    {
        ScreenStart(Point2<int>(WIDTH, HEIGHT));
        Screen::instance.ClearColorSet(background);
        SpriteFixture::SetUp();
    }
    void TearDown() override
    {
        SpriteFixture::TearDown();
        ScreenStop();
    }
    // A picture behind the graphics path, named without ".png".
    void PictureSet(const std::string& name, const Picture& picture)
    {
        files.files["Graphics/" + name + ".png"] = PngBytes(picture);
    }
    // Paints an opaque colour over every pixel whose centre lies in the box.
    static void BoxFill(Picture* picture, float x, float y, float width, float height,
                        const ColorRGBA8& colour)
    {
        for (int row = 0; row < picture->height; ++row)
        {
            for (int column = 0; column < picture->width; ++column)
            {
                const float cx = column + 0.5f;
                const float cy = row + 0.5f;
                if (cx >= x && cx < x + width && cy >= y && cy < y + height)
                {
                    picture->At(column, row) = colour;
                }
            }
        }
    }
    // Copies into expected the frame's pixels of the one-pixel ring on each side of the box's
    // edges, where filtering blends a scaled or turned picture with its surroundings.
    static void EdgesIgnore(Picture* expected, const Picture& frame, float x, float y, float width,
                            float height)
    {
        const int left = static_cast<int>(std::floor(x)) - 1;
        const int top = static_cast<int>(std::floor(y)) - 1;
        const int right = static_cast<int>(std::ceil(x + width));
        const int bottom = static_cast<int>(std::ceil(y + height));
        for (int row = top; row <= bottom; ++row)
        {
            for (int column = left; column <= right; ++column)
            {
                const bool ring =
                    row <= top + 1 || row >= bottom - 1 || column <= left + 1 || column >= right - 1;
                if (ring && row >= 0 && column >= 0 && row < expected->height && column < expected->width)
                {
                    expected->At(column, row) = frame.At(column, row);
                }
            }
        }
    }
    // The frame of what draw() draws.
    template <class Drawing>
    Picture FrameDraw(Drawing draw)
    {
        Screen& screen = Screen::instance;
        screen.PreDraw();
        draw();
        Picture frame = FrameRead();
        screen.PostDraw();
        return frame;
    }

    ColorRGBA8 background = ColorRGBA8(0, 0, 255, 255);
};
} // namespace TestSupport
} // namespace Velmora
