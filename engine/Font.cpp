/*
 * Measures and places text for a font through the virtual OpaqueBoundsGet and Draw that a concrete
 * font supplies. The box overloads of Draw turn the box and the alignment flags into a pen
 * position with AlignedPositionGet and hand over to the position overloads. The prefix walk steps
 * by CharacterSizeGet and measures each prefix from its start, so its cost grows faster than the
 * length.
 */
#include "Font.h"

#include "Allocator.h"
#include "UTF8.h"

#include <cstring>

namespace Velmora
{
size_t Font::CharacterSizeGet(const char* text, size_t available)
{
    if (available == 0)
    {
        return 0;
    }
    const unsigned lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
    {
        return 1;
    }
    // A byte that starts no character is read alone, and refused by the decoder.
    size_t size = 1;
    // The high bits of the lead byte give the size: 0xC3 & 0xE0 is 0xC0, so two bytes.
    if ((lead & 0xE0) == 0xC0)
    {
        size = 2;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        size = 3;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        size = 4;
    }
    // Tested before decoding, so a cut character never reaches the decoder: lead 0xE2 with 2 bytes
    // left needs 3 and gives 0.
    if (size > available)
    {
        return 0;
    }
    unsigned code = 0;
    return UTF8CharacterToUnicode(&code, text) > 0 ? size : 0;
}

void Font::OpaqueBoundsPrefixesGet(const char* text, size_t length, bool blanksInclude,
                                   PrefixBoundsVisit visit, void* user)
{
    length = strnlen(text, length);
    char* prefix = static_cast<char*>(theAllocatorTemp->Allocate(length + 1));
    memcpy(prefix, text, length);
    prefix[length] = 0;
    size_t end = 0;
    for (;;)
    {
        const size_t size = CharacterSizeGet(prefix + end, length - end);
        if (size == 0)
        {
            break;
        }
        end += size;
        // Ends the copy after this character for the measurement; the byte is put back below
        // because the next step reads it as a lead byte.
        prefix[end] = 0;
        const Box2<float> bounds = OpaqueBoundsGet(prefix, blanksInclude);
        prefix[end] = end < length ? text[end] : 0;
        if (!visit(user, end, bounds))
        {
            break;
        }
    }
    theAllocatorTemp->Deallocate(prefix);
}

Point2<float> Font::AlignedPositionGet(const char* text, const Box2<float>& box, int alignment,
                                       bool ascentDescentMaxUse, const Point2<float>& scale)
{
    const Box2<float> bounds = OpaqueBoundsGet(text, true);
    const float width = bounds.width * scale.x;
    float top = bounds.y * scale.y;
    float height = bounds.height * scale.y;
    if (ascentDescentMaxUse)
    {
        // y grows downwards, so the top is negative. Using the maxima keeps texts with different
        // letters on the same baseline.
        top = -ascentMax * scale.y;
        height = (ascentMax + descentMax) * scale.y;
    }
    float x = box.x;
    if (alignment & ALIGNMENT_HORIZONTAL_CENTER)
    {
        // Box x 10 and width 100 with a text 40 wide give 10 + 60 * 0.5 = 40; aligned right it
        // would be 70.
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
        // Box y 20 and height 30, top -12 and height 16 give 20 + 30 - 4 = 46, so the ink ends at
        // 50, the box's bottom.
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
