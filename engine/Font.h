#pragma once
// The interface text users hold: a string aligned in a box, drawn with or without a clip box,
// and measured, whole or prefix by prefix in one pass. Main thread only.

#include "Box2.h"
#include "ColorRGBA8.h"
#include "Point2.h"

#include <cstddef>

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

    // Receives one prefix of a text: its length in bytes and its inked bounds; answering false
    // ends the walk.
    typedef bool (*PrefixBoundsVisit)(void* user, size_t length, const Box2<float>& bounds);

    // Does nothing: the owner calls Deinit first.
    virtual ~Font() {}
    virtual void Deinit() = 0;
    // The inked bounds of the text at scale 1 relative to the pen's start on the baseline (y
    // negative above it), with the spaces' boxes when blanksInclude; (0, 0, 0, 0) for nothing.
    virtual Box2<float> OpaqueBoundsGet(const char* text, bool blanksInclude) = 0;
    // Measures the prefixes of the first length bytes of text: visit gets every prefix that ends
    // after a character, shortest first, with exactly the bounds OpaqueBoundsGet gives for that
    // prefix alone. The walk ends at length, at a terminator, before a malformed character or
    // one that runs past length, or when visit answers false; the empty prefix is not visited.
    // Here each prefix is measured on its own; a font that walks its glyphs once overrides it.
    virtual void OpaqueBoundsPrefixesGet(const char* text, size_t length, bool blanksInclude,
                                         PrefixBoundsVisit visit, void* user);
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

    // The bytes of the UTF-8 character at text when all of them lie within available bytes; 0
    // for none left, a malformed character (with the decoder's warning) or one that runs past.
    static size_t CharacterSizeGet(const char* text, size_t available);

    // The distance between two baselines, for callers that lay out lines.
    float lineSpacing = 0.0f;
    // The largest distance from a glyph's top to the baseline.
    float ascentMax = 0.0f;
    // The largest distance from the baseline to a glyph's bottom.
    float descentMax = 0.0f;
};
} // namespace Velmora
