#include "Font.h"

namespace Velmora
{
Point2<float> Font::AlignedPositionGet(const char* text, const Box2<float>& box, int alignment,
                                       bool ascentDescentMaxUse, const Point2<float>& scale)
{
    const Box2<float> bounds = OpaqueBoundsGet(text, true);
    const float width = bounds.width * scale.x;
    float top = bounds.y * scale.y;
    float height = bounds.height * scale.y;
    if (ascentDescentMaxUse)
    {
        top = -ascentMax * scale.y;
        height = (ascentMax + descentMax) * scale.y;
    }
    float x = box.x;
    if (alignment & ALIGNMENT_HORIZONTAL_CENTER)
    {
        x = box.x + (box.width - width) * 0.5f;
    }
    else if (alignment & ALIGNMENT_RIGHT)
    {
        x = box.x + box.width - width;
    }
    float y = box.y - top;
    if (alignment & ALIGNMENT_VERTICAL_CENTER)
    {
        y = box.y + (box.height - height) * 0.5f - top;
    }
    else if (alignment & ALIGNMENT_BOTTOM)
    {
        y = box.y + box.height - (top + height);
    }
    return Point2<float>(x, y);
}

void Font::Draw(const char* text, const Box2<float>& box, int alignment, bool ascentDescentMaxUse,
                const ColorRGBA8& colour, const Point2<float>& scale, float depth)
{
    Draw(text, AlignedPositionGet(text, box, alignment, ascentDescentMaxUse, scale), colour, scale, depth);
}

void Font::Draw(const char* text, const Box2<float>& box, const Box2<float>& clip, int alignment,
                bool ascentDescentMaxUse, const ColorRGBA8& colour, const Point2<float>& scale, float depth)
{
    Draw(text, AlignedPositionGet(text, box, alignment, ascentDescentMaxUse, scale), clip, colour, scale,
         depth);
}
} // namespace Velmora
