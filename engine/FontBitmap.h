#pragma once
// Text drawn from glyph images: each glyph is the opaque rectangle of a cell of a picture,
// measured against a common baseline. Characters can be replaced by others; a character
// without a glyph is drawn as "?" or skipped. Main thread only.

#include "Font.h"
#include "HeapID.h"
#include "List.h"
#include "Map.h"

namespace Velmora
{
class ImageOpenGL;

class FontBitmap : public Font
{
public:
    struct CharacterData
    {
        // The picture the glyph lies in.
        ImageOpenGL* image;
        // The glyph's opaque rectangle in the picture's coordinates.
        Box2<float> box;
        // From the box's top down to the baseline; 0 for a glyph without opaque pixels.
        float baselineOffset;
    };
    typedef bool (*CodeComparator)(const unsigned&, const unsigned&);

    using Font::Draw;

    // Line spacing 16, maxima 0, character spacing 0, blank space width 2, empty containers on
    // heap.
    void Init(HeapID heap);
    // Releases the glyphs, the pictures (through the image manager) and the replacements.
    void Deinit() override;
    Box2<float> OpaqueBoundsGet(const char* text, bool blanksInclude) override;
    void OpaqueBoundsPrefixesGet(const char* text, size_t length, bool blanksInclude, PrefixBoundsVisit visit,
                                 void* user) override;
    void Draw(const char* text, const Point2<float>& position, const ColorRGBA8& colour,
              const Point2<float>& scale, float depth) override;
    void Draw(const char* text, const Point2<float>& position, const Box2<float>& clip,
              const ColorRGBA8& colour, const Point2<float>& scale, float depth) override;

    // Holds one reference of the picture, once.
    void ImageAdd(ImageOpenGL* image);
    // Adds the glyph of the first UTF-8 character of character and returns that character's
    // length in bytes; -1 for an invalid character, null data or a code point that already has
    // a glyph.
    int CharacterAdd(const char* character, CharacterData* data);
    // Makes each character of source draw as the character of dest at the same place (an
    // existing replacement stays); false for an invalid character or strings of different
    // lengths.
    bool CharacterReplacementsAdd(const char* dest, const char* source);

    HeapID heap = HEAP_DEFAULT;
    // Added after every glyph and every space.
    float characterSpacing = 0.0f;
    // The advance of a space before the character spacing.
    float blankSpaceWidth = 0.0f;
    Map<unsigned, CharacterData, CodeComparator> glyphs;
    // One reference each, in load order.
    List<ImageOpenGL*> images;
    Map<unsigned, unsigned, CodeComparator> replacements;

private:
    // The glyphs of code points below this (after the replacements) are looked up once, the "?"
    // fallback included, and kept in quickGlyphs (null: skipped) until a glyph is added.
    static const unsigned QUICK_CODES = 128;

    // Calls visit(glyph, blank, pen, next) for every character of the text up to end (null: to
    // the terminator): glyph is null for a space (blank true) and for a character drawn as
    // nothing; next is where the following character starts. Answering false ends the walk.
    template <class Visitor>
    void CharactersWalk(const char* text, const char* end, Visitor visit);
    // Calls visit(glyph, pen) for every glyph and visit(null, pen) for every space of the text.
    template <class Visitor>
    void TextWalk(const char* text, Visitor visit);
    // Adds a character's inked box at pen to bounds: a glyph's, or a space's when blanksInclude.
    void InkAdd(Box2<float>* bounds, const CharacterData* glyph, bool blank, float pen,
                bool blanksInclude) const;
    // The glyph drawn for a code (replacements already applied): its own, else "?", else null.
    const CharacterData* GlyphFind(unsigned code);
    void QuickGlyphsFill();

    const CharacterData* quickGlyphs[QUICK_CODES] = {};
    bool quickGlyphsReady = false;
};
} // namespace Velmora
