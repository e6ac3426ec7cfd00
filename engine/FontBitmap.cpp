/*
 * Keeps glyph rectangles by code point and sets them side by side along a pen, to measure or draw
 * a text. Measuring and drawing both go through CharactersWalk, directly or by way of TextWalk, so
 * they agree on replacements, advances and skipped characters. Init prepares the containers before
 * anything is added. The first walk fills a table of pointers into the glyph map; adding a glyph
 * or calling Deinit marks it stale.
 */
#include "FontBitmap.h"

#include "Allocator.h"
#include "Debug.h"
#include "ImageManagerOpenGL.h"
#include "ImageOpenGL.h"
#include "Platform/Screen.h"
#include "UTF8.h"

namespace Velmora
{
namespace
{
const unsigned CODE_SPACE = 32;
const unsigned CODE_QUESTION_MARK = 63;
} // namespace

void FontBitmap::Init(HeapID heapID)
{
    heap = heapID;
    lineSpacing = 16.0f;
    ascentMax = 0.0f;
    descentMax = 0.0f;
    characterSpacing = 0.0f;
    blankSpaceWidth = 2.0f;
    glyphs.Init(MapComparatorDefault<unsigned>, theAllocatorHeaps[heap]);
    images.Init(theAllocatorHeaps[heap]);
    replacements.Init(MapComparatorDefault<unsigned>, theAllocatorHeaps[heap]);
}

void FontBitmap::Deinit()
{
    glyphs.Clear();
    glyphs.ReserveSizeSet(0);
    // The list holds one reference for each picture, so each node is unloaded once, before Clear
    // drops the nodes.
    for (ListNode<ImageOpenGL*>* node = images.head.next; node != &images.tail; node = node->next)
    {
        ImageManagerOpenGL::instance.Unload(node->value);
    }
    images.Clear();
    images.ReserveSizeSet(0);
    replacements.Clear();
    replacements.ReserveSizeSet(0);
    // The table points into the glyphs just cleared, so it must not be used again before a refill.
    quickGlyphsReady = false;
}

void FontBitmap::ImageAdd(ImageOpenGL* image)
{
    // A picture listed twice would be unloaded twice in Deinit.
    for (ListNode<ImageOpenGL*>* node = images.head.next; node != &images.tail; node = node->next)
    {
        if (node->value == image)
        {
            return;
        }
    }
    images.Add(image);
}

int FontBitmap::CharacterAdd(const char* character, CharacterData* data)
{
    if (!character || !data)
    {
        return -1;
    }
    unsigned code = 0;
    const int length = UTF8CharacterToUnicode(&code, character);
    // The first glyph of a code point stays; a later one changes neither the map nor the maxima.
    if (length < 0 || glyphs.Find(code).WithinCheck())
    {
        return -1;
    }
    // A box 12 high with its baseline 9 below the top reaches 3 below the baseline. The result is
    // negative for a glyph that lies wholly above it.
    const float descent = data->box.height - data->baselineOffset;
    // The first glyph sets both maxima outright, so a negative value is not lost against the
    // initial 0. The size must be read before the glyph is added below.
    if (glyphs.SizeGet() == 0)
    {
        ascentMax = data->baselineOffset;
        descentMax = descent;
    }
    else
    {
        ascentMax = data->baselineOffset > ascentMax ? data->baselineOffset : ascentMax;
        descentMax = descent > descentMax ? descent : descentMax;
    }
    glyphs.Add(code, *data);
    // A code that fell back to "?" may now have a glyph of its own, so the next walk has to fill
    // the table again.
    quickGlyphsReady = false;
    return length;
}

bool FontBitmap::CharacterReplacementsAdd(const char* dest, const char* source)
{
    QUIB_ASSERT(dest);
    QUIB_ASSERT(source);
    // Walks both strings in step: dest "AB" with source "ab" stores a to A and b to B. Pairs
    // stored before a failure stay.
    while (*dest)
    {
        if (!*source)
        {
            return false;
        }
        unsigned destCode = 0;
        unsigned sourceCode = 0;
        const int destLength = UTF8CharacterToUnicode(&destCode, dest);
        const int sourceLength = UTF8CharacterToUnicode(&sourceCode, source);
        if (destLength < 0 || sourceLength < 0)
        {
            return false;
        }
        if (!replacements.Find(sourceCode).WithinCheck())
        {
            replacements.Add(sourceCode, destCode);
        }
        dest += destLength;
        source += sourceLength;
    }
    // Dest is used up here; characters left in source mean the lengths differ.
    return *source == 0;
}

const FontBitmap::CharacterData* FontBitmap::GlyphFind(unsigned code)
{
    auto found = glyphs.Find(code);
    if (!found.WithinCheck())
    {
        found = glyphs.Find(CODE_QUESTION_MARK);
        if (!found.WithinCheck())
        {
            return nullptr;
        }
    }
    return &found.Value();
}

void FontBitmap::QuickGlyphsFill()
{
    // Null results are stored as well, so a code without any glyph costs no further search.
    for (unsigned code = 0; code < QUICK_CODES; ++code)
    {
        quickGlyphs[code] = GlyphFind(code);
    }
    quickGlyphsReady = true;
}

template <class Visitor>
void FontBitmap::CharactersWalk(const char* text, const char* end, Visitor visit)
{
    QUIB_ASSERT(text);
    if (!quickGlyphsReady)
    {
        QuickGlyphsFill();
    }
    float pen = 0.0f;
    // The bound is tested before the byte is read, so a bounded walk does not touch the byte at
    // end.
    while ((!end || text < end) && *text)
    {
        unsigned code = static_cast<unsigned char>(*text);
        int length = 1;
        // In UTF-8 a byte below 128 is a whole character, so the decoder is needed only from there
        // on.
        if (code >= QUICK_CODES)
        {
            // A bounded walk reads no byte past its end.
            if (end && CharacterSizeGet(text, static_cast<size_t>(end - text)) == 0)
            {
                return;
            }
            length = UTF8CharacterToUnicode(&code, text);
            if (length <= 0)
            {
                return;
            }
        }
        text += length;
        // Applied once, not in a chain: with a to b and b to c, an a is drawn as b. It comes
        // before the space test, so a character replaced by a space also advances like one.
        if (replacements.SizeGet() > 0)
        {
            auto replacement = replacements.Find(code);
            if (replacement.WithinCheck())
            {
                code = replacement.Value();
            }
        }
        if (code == CODE_SPACE)
        {
            // The visitor gets the pen before the advance, while text already points to the next
            // character.
            if (!visit(static_cast<const CharacterData*>(nullptr), true, pen, text))
            {
                return;
            }
            pen += blankSpaceWidth + characterSpacing;
            continue;
        }
        // Tests the code after replacement, which can be 128 or more even when the byte read was
        // below that.
        const CharacterData* glyph = code < QUICK_CODES ? quickGlyphs[code] : GlyphFind(code);
        if (!visit(glyph, false, pen, text))
        {
            return;
        }
        // A character without a glyph leaves the pen where it is and adds no character spacing
        // either.
        if (glyph)
        {
            pen += glyph->box.width + characterSpacing;
        }
    }
}

template <class Visitor>
void FontBitmap::TextWalk(const char* text, Visitor visit)
{
    // Drops the characters drawn as nothing, so a null glyph means a space to the inner visitor.
    // It always answers true: the walk ends at the terminator or at a malformed character.
    CharactersWalk(text, nullptr,
                   [&](const CharacterData* glyph, bool blank, float pen, const char*)
                   {
                       if (glyph || blank)
                       {
                           visit(glyph, pen);
                       }
                       return true;
                   });
}

void FontBitmap::InkAdd(Box2<float>* bounds, const CharacterData* glyph, bool blank, float pen,
                        bool blanksInclude) const
{
    if (glyph)
    {
        // With baselineOffset 9 and height 12 the box runs from y -9 to 3 around the baseline at
        // 0.
        bounds->SetToUnion(Box2<float>(pen, -glyph->baselineOffset, glyph->box.width, glyph->box.height));
    }
    else if (blank && blanksInclude)
    {
        // A space counts as a box one unit high, just above the baseline.
        bounds->SetToUnion(Box2<float>(pen, -1.0f, blankSpaceWidth, 1.0f));
    }
}

Box2<float> FontBitmap::OpaqueBoundsGet(const char* text, bool blanksInclude)
{
    Box2<float> bounds;
    TextWalk(text, [&](const CharacterData* glyph, float pen)
             { InkAdd(&bounds, glyph, !glyph, pen, blanksInclude); });
    return bounds;
}

void FontBitmap::OpaqueBoundsPrefixesGet(const char* text, size_t length, bool blanksInclude,
                                         PrefixBoundsVisit visit, void* user)
{
    // Grows through the whole walk, so each prefix costs one union instead of a new measurement. A
    // character drawn as nothing is still visited, with the bounds unchanged.
    Box2<float> bounds;
    CharactersWalk(text, text + length,
                   [&](const CharacterData* glyph, bool blank, float pen, const char* next)
                   {
                       InkAdd(&bounds, glyph, blank, pen, blanksInclude);
                       return visit(user, static_cast<size_t>(next - text), bounds);
                   });
}

void FontBitmap::Draw(const char* text, const Point2<float>& position, const ColorRGBA8& colour,
                      const Point2<float>& scale, float depth)
{
    Screen& screen = Screen::instance;
    // Position and scale go into the matrix, so the glyphs are placed in unscaled text units. The
    // push must be matched by the pop at the end.
    screen.MatrixPush();
    screen.MatrixPreTranslate(Point3<float>(position.x, position.y, 0.0f));
    if (scale.x != 1.0f || scale.y != 1.0f)
    {
        screen.MatrixPreScale(Point3<float>(scale.x, scale.y, 1.0f));
    }
    TextWalk(text,
             [&](const CharacterData* glyph, float pen)
             {
                 if (glyph)
                 {
                     QUIB_ASSERT(glyph->image);
                     glyph->image->Draw(glyph->box, Point2<float>(pen, -glyph->baselineOffset), colour,
                                        depth);
                 }
             });
    screen.MatrixPop();
}

void FontBitmap::Draw(const char* text, const Point2<float>& position, const Box2<float>& clip,
                      const ColorRGBA8& colour, const Point2<float>& scale, float depth)
{
    // The scale divides the clip box below. Leaving before the push keeps the matrix stack
    // balanced.
    if (scale.x == 0.0f || scale.y == 0.0f)
    {
        return;
    }
    // The clip box in text space.
    Box2<float> area(clip.x - position.x, clip.y - position.y, clip.width, clip.height);
    if (scale.x != 1.0f)
    {
        // Clip x 110 with position 100 and scale 2 gives 10 / 2 = 5; a clip width of 40 becomes
        // 20.
        area.x /= scale.x;
        area.width /= scale.x;
    }
    if (scale.y != 1.0f)
    {
        area.y /= scale.y;
        area.height /= scale.y;
    }
    Screen& screen = Screen::instance;
    screen.MatrixPush();
    screen.MatrixPreTranslate(Point3<float>(position.x, position.y, 0.0f));
    if (scale.x != 1.0f || scale.y != 1.0f)
    {
        screen.MatrixPreScale(Point3<float>(scale.x, scale.y, 1.0f));
    }
    TextWalk(
        text,
        [&](const CharacterData* glyph, float pen)
        {
            if (!glyph)
            {
                return;
            }
            QUIB_ASSERT(glyph->image);
            const Box2<float> rectangle(pen, -glyph->baselineOffset, glyph->box.width, glyph->box.height);
            const Box2<float> overlap = rectangle.Intersection(area);
            // A glyph outside the area, or only touching its edge, has nothing to draw.
            if (overlap.width <= 0.0f || overlap.height <= 0.0f)
            {
                return;
            }
            // Moves into the picture by as much as was cut off: a glyph at pen 10, 8 wide, with
            // the area starting at 13 draws 5 units from 3 into its box.
            const Box2<float> part(glyph->box.x + (overlap.x - rectangle.x),
                                   glyph->box.y + (overlap.y - rectangle.y), overlap.width, overlap.height);
            glyph->image->Draw(part, Point2<float>(overlap.x, overlap.y), colour, depth);
        });
    screen.MatrixPop();
}
} // namespace Velmora
