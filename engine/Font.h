#pragma once
// The interface text users hold: a string aligned in a box, drawn with or without a clip box,
// and measured. Main thread only.

#include "Box2.h"
#include "ColorRGBA8.h"
#include "Point2.h"

namespace Velmora
{
class Font
{
public:
    // Alignment flags: 1 centres horizontally, 2 aligns right (1 wins), neither aligns left;
    // 4 centres vertically, 8 aligns to the bottom (4 wins), neither aligns to the top.
    enum Alignment
    {
        ALIGNMENT_HORIZONTAL_CENTER = 1,
        ALIGNMENT_RIGHT = 2,
        ALIGNMENT_VERTICAL_CENTER = 4,
        ALIGNMENT_BOTTOM = 8
    };

    // Does nothing: the owner calls Deinit first.
    virtual ~Font() {}
    virtual void Deinit() = 0;
    // The inked bounds of the text at scale 1 relative to the pen's start on the baseline (y
    // negative above it), with the spaces' boxes when blanksInclude; (0, 0, 0, 0) for nothing.
    virtual Box2<float> OpaqueBoundsGet(const char* text, bool blanksInclude) = 0;
    // Draws the text with the left end of its baseline at position.
    virtual void Draw(const char* text, const Point2<float>& position, const ColorRGBA8& colour,
                      const Point2<float>& scale, float depth) = 0;
    // The same, drawing only what lies inside the clip box (screen units).
    virtual void Draw(const char* text, const Point2<float>& position, const Box2<float>& clip,
                      const ColorRGBA8& colour, const Point2<float>& scale, float depth) = 0;

    // The pen position at which the text lies in the box as the alignment flags ask; with
    // ascentDescentMaxUse the font's full ascent and descent stand for the text's height.
    Point2<float> AlignedPositionGet(const char* text, const Box2<float>& box, int alignment,
                                     bool ascentDescentMaxUse, const Point2<float>& scale);
    // Draws the text aligned in the box.
    void Draw(const char* text, const Box2<float>& box, int alignment, bool ascentDescentMaxUse,
              const ColorRGBA8& colour, const Point2<float>& scale, float depth);
    // Draws the text aligned in the box, clipped.
    void Draw(const char* text, const Box2<float>& box, const Box2<float>& clip, int alignment,
              bool ascentDescentMaxUse, const ColorRGBA8& colour, const Point2<float>& scale, float depth);

    // The distance between two baselines, for callers that lay out lines.
    float lineSpacing = 0.0f;
    // The largest distance from a glyph's top to the baseline.
    float ascentMax = 0.0f;
    // The largest distance from the baseline to a glyph's bottom.
    float descentMax = 0.0f;
};
} // namespace Velmora
