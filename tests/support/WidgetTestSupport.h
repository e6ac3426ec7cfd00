#pragma once
// Helpers for the widget tests that show text: a font that measures and records instead of
// drawing (for tests without a display), and a tiny bitmap font with the picture its text makes
// (for tests that draw).
//
// Both fonts have the same metrics: every glyph is a solid box 6 wide and 8 high standing on the
// baseline, glyphs are 1 apart, a blank advances 5; the maximum ascent is 9 and descent 3.

#include "DisplayTestSupport.h"
#include "Font.h"

#include <string>

namespace Velmora
{
namespace TestSupport
{
const int TEST_GLYPH_WIDTH = 6;
const int TEST_GLYPH_HEIGHT = 8;
const int TEST_GLYPH_ADVANCE = 7;
const int TEST_BLANK_ADVANCE = 5;

// The inked width of a text in the test fonts (blanks count only between glyphs).
inline float TestTextWidthGet(const std::string& text)
{
    float pen = 0.0f;
    float right = 0.0f;
    for (char c : text)
    {
        if (c == ' ')
        {
            pen += TEST_BLANK_ADVANCE;
            continue;
        }
        right = pen + TEST_GLYPH_WIDTH;
        pen += TEST_GLYPH_ADVANCE;
    }
    return right;
}

// Measures like the bitmap test font and records the last draw.
class RecordingFont : public Font
{
public:
    RecordingFont()
    {
        lineSpacing = 14.0f;
        ascentMax = 9.0f;
        descentMax = 3.0f;
    }
    void Deinit() override {}
    Box2<float> OpaqueBoundsGet(const char* text, bool) override
    {
        const float width = text ? TestTextWidthGet(text) : 0.0f;
        return width > 0.0f ? Box2<float>(0.0f, -TEST_GLYPH_HEIGHT, width, TEST_GLYPH_HEIGHT) : Box2<float>();
    }
    void Draw(const char* text, const Point2<float>& position, const ColorRGBA8& colour,
              const Point2<float>& scale, float) override
    {
        Record(text, position, Box2<float>(), colour, scale);
    }
    void Draw(const char* text, const Point2<float>& position, const Box2<float>& clip,
              const ColorRGBA8& colour, const Point2<float>& scale, float) override
    {
        Record(text, position, clip, colour, scale);
    }

    int drawCount = 0;
    std::string lastText;
    Point2<float> lastPosition;
    Box2<float> lastClip;
    ColorRGBA8 lastColour;
    Point2<float> lastScale;

private:
    void Record(const char* text, const Point2<float>& position, const Box2<float>& clip,
                const ColorRGBA8& colour, const Point2<float>& scale)
    {
        ++drawCount;
        lastText = text ? text : "";
        lastPosition = position;
        lastClip = clip;
        lastColour = colour;
        lastScale = scale;
    }
};

// The bitmap test font "Fonts/<name>": its document (with the sheet "Fonts/<name>Sheet") and its
// sheet picture, to be written under the graphics path.
inline std::string TestFontDocument(const std::string& name)
{
    return R"({"Width": 8, "Height": 12, "Ascent": 9, "LineSpacing": 14, "CharacterSpacing": 1,
      "BlankSpaceWidth": 4, "Bitmaps": [{"Name": ")" +
           name + R"(Sheet", "Lines": ["ABC", "abc", "|01"]}]})";
}
inline Picture TestFontSheet()
{
    Picture sheet(24, 36);
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            for (int y = 1; y < 1 + TEST_GLYPH_HEIGHT; ++y)
            {
                for (int x = 1; x < 1 + TEST_GLYPH_WIDTH; ++x)
                {
                    sheet.At(column * 8 + x, row * 12 + y) = ColorRGBA8(255, 255, 255, 255);
                }
            }
        }
    }
    return sheet;
}

// Paints into a picture the text that the bitmap test font draws with its pen at a whole-pixel
// position, limited to a clip box.
inline void TestTextPaint(Picture* picture, const std::string& text, Point2<float> pen,
                          const ColorRGBA8& colour,
                          const Box2<float>& clip = Box2<float>(-1e6f, -1e6f, 2e6f, 2e6f))
{
    float x = pen.x;
    for (char c : text)
    {
        if (c == ' ')
        {
            x += TEST_BLANK_ADVANCE;
            continue;
        }
        Box2<float> glyph(x, pen.y - TEST_GLYPH_HEIGHT, TEST_GLYPH_WIDTH, TEST_GLYPH_HEIGHT);
        glyph.SetToIntersection(clip);
        for (int row = 0; row < picture->height; ++row)
        {
            for (int column = 0; column < picture->width; ++column)
            {
                const float cx = column + 0.5f;
                const float cy = row + 0.5f;
                if (cx >= glyph.x && cx < glyph.x + glyph.width && cy >= glyph.y &&
                    cy < glyph.y + glyph.height)
                {
                    picture->At(column, row) = colour;
                }
            }
        }
        x += TEST_GLYPH_ADVANCE;
    }
}
} // namespace TestSupport
} // namespace Velmora
