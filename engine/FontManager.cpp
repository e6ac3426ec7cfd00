/*
 * Loads fonts described by JSON files under "Fonts/" and shares them by counting references. Load
 * asks the counter first and builds a font only when the counter has none; Unload counts down and
 * destroys the font once the counter hands it back. LoadHelper reads the metrics, checks the
 * replacement strings, then fills a new font picture by picture, cutting glyphs out of a grid of
 * equal cells. A failure on the way destroys the partly filled font and gives null. Init comes
 * first, because it sets the heap for the counter and the fonts.
 */
#include "FontManager.h"

#include "Debug.h"
#include "FileManager.h"
#include "FontBitmap.h"
#include "ImageManagerOpenGL.h"
#include "ImageOpenGL.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "UTF8.h"

namespace Velmora
{
namespace
{
// The room for a font's or a picture's path, with the "Fonts/" prefix and the terminator included.
const size_t FONT_PATH_SIZE = 261;

// The type is tested before the number is read, so a member of another type leaves *value as it
// was.
bool NumberRead(JSONValue* document, const char* key, float* value)
{
    JSONValue* member = document->Get(key);
    if (member->_valueType != JSONValue::TYPE_NUMBER)
    {
        return false;
    }
    *value = static_cast<float>(member->NumberRawGet());
    return true;
}

// Both tests are needed: callers go on to use stringValue as a text without testing it again.
bool StringCheck(JSONValue* value)
{
    return value->_valueType == JSONValue::TYPE_STRING && value->stringValue;
}

// Cuts the glyphs of one picture's lines; false (after a warning) when a line is not a string,
// a character is invalid or a cell lies outside the picture. Every line is still cut.
bool GlyphsCut(FontBitmap* font, ImageOpenGL* image, JSONValue* lines, float width, float height,
               float ascent, const char* path)
{
    const Box2<float> bounds = *image->BoundsGet();
    bool success = true;
    for (int r = 0; r < lines->SizeGet(); ++r)
    {
        JSONValue* line = lines->Get(r);
        if (!StringCheck(line))
        {
            WarningPrintf("FontManager::Load -- Unable to get line of characters from font file: \"%s\"\n",
                          path);
            return false;
        }
        const float y = bounds.y + static_cast<float>(r) * height;
        const char* text = line->stringValue;
        // k counts characters while text moves by bytes, so a two-byte character still takes one
        // column.
        for (int k = 0; *text; ++k)
        {
            unsigned code = 0;
            const int length = UTF8CharacterToUnicode(&code, text);
            if (length < 0)
            {
                WarningPrintf("FontManager::Load -- Failed to decode character for font file: \"%s\"\n",
                              path);
                success = false;
                break;
            }
            const Box2<float> cell(bounds.x + static_cast<float>(k) * width, y, width, height);
            // Cells must lie wholly inside: a picture 64 wide with cells 10 wide has room for 6,
            // as a seventh would end at 70. The break gives up the rest of this line only.
            if (cell.x < bounds.x || cell.y < bounds.y || cell.x + cell.width > bounds.x + bounds.width ||
                cell.y + cell.height > bounds.y + bounds.height)
            {
                WarningPrintf(
                    "FontManager::Load -- Character %d specified outside the bitmap in font: \"%s\"\n",
                    static_cast<int>(code), path);
                success = false;
                break;
            }
            FontBitmap::CharacterData data;
            data.image = image;
            // Narrows the cell to the glyph's opaque part. The pen advances by this box's width,
            // so glyphs from equal cells can be spaced differently.
            data.box = image->OpaqueBoundsGet(&cell);
            data.baselineOffset =
                data.box.height != 0.0f ? (static_cast<float>(r) * height + ascent) - data.box.y : 0.0f;
            // The result is not used: a character listed twice keeps its first glyph, and that
            // does not fail the load.
            font->CharacterAdd(text, &data);
            text += length;
        }
    }
    return success;
}
} // namespace

FontManager FontManager::instance;

void FontManager::Init(HeapID heapID)
{
    heap = heapID;
    counter.Init(heap);
}

void FontManager::Deinit()
{
    // Takes fonts from the end of the counter until none is left, whatever references users still
    // hold; their pointers are invalid afterwards.
    while (counter.SizeGet() > 0)
    {
        Font* font = static_cast<Font*>(counter.LastGet().Value()->data);
        // Counted down until the counter hands the font back.
        while (!counter.Decrement(font))
        {
        }
        FontDestroy(font);
    }
    counter.Deinit();
}

void FontManager::FontDestroy(Font* font)
{
    // Must come before delete: the font's pictures are unloaded in Deinit, not in the destructor.
    font->Deinit();
    delete font;
}

Font* FontManager::Load(const char* name, FileManager* files)
{
    // A hit both finds the font and counts the new reference, so the file is not read again.
    Font* font = static_cast<Font*>(counter.Increment(name, files));
    if (font)
    {
        return font;
    }
    FontBitmap* loaded = LoadHelper(name);
    if (!loaded)
    {
        return nullptr;
    }
    // Only a font that loaded is added, so a failed name is tried again at the next Load. The cast
    // makes the stored pointer the Font pointer that the other methods cast back to.
    counter.Add(name, files, static_cast<Font*>(loaded), nullptr);
    return loaded;
}

Font* FontManager::Get(const char* name, FileManager* files)
{
    return static_cast<Font*>(counter.Get(name, files));
}

void FontManager::Unload(const char* name, FileManager* files)
{
    // Null while other references remain, so the font lives until the last one is given up.
    Font* font = static_cast<Font*>(counter.Decrement(name, files));
    if (font)
    {
        FontDestroy(font);
    }
}

void FontManager::Unload(Font* font)
{
    QUIB_ASSERT(font);
    // The counter is asked first because a font it does not know has no count to lower; such a
    // font is destroyed at once below.
    if (counter.Get(font, nullptr))
    {
        if (counter.Decrement(font))
        {
            FontDestroy(font);
        }
        return;
    }
    FontDestroy(font);
}

namespace
{
// The numbers every font file gives.
struct FontMetrics
{
    // The size of one grid cell, shared by every picture of the font.
    float width = 0.0f;
    float height = 0.0f;
    // From a cell's top down to the baseline.
    float ascent = 0.0f;
    float lineSpacing = 0.0f;
    float characterSpacing = 0.0f;
    float blankSpaceWidth = 0.0f;
};

// Each number's key and the name its warning gives it.
const struct
{
    const char* key;
    const char* label;
    // Names the field to fill, which lets MetricsRead handle all the numbers in one loop. A new
    // number needs a field above and a row here.
    float FontMetrics::*member;
} METRICS[] = {
    {"Width", "width", &FontMetrics::width},
    {"Height", "height", &FontMetrics::height},
    {"Ascent", "ascent", &FontMetrics::ascent},
    {"LineSpacing", "line spacing", &FontMetrics::lineSpacing},
    {"CharacterSpacing", "character spacing", &FontMetrics::characterSpacing},
    {"BlankSpaceWidth", "BlankSpaceWidth", &FontMetrics::blankSpaceWidth},
};

// Reads every number; false when any is missing (each missing one warned).
bool MetricsRead(JSONValue* document, const char* path, FontMetrics* metrics)
{
    bool complete = true;
    // Goes on after a missing number, so one load reports them all.
    for (const auto& metric : METRICS)
    {
        if (!NumberRead(document, metric.key, &(metrics->*metric.member)))
        {
            WarningPrintf("FontManager::Load -- unable to get %s from font file: \"%s\"\n", metric.label,
                          path);
            complete = false;
        }
    }
    return complete;
}

// False (after a warning) when only one of "MapSrc" and "MapDst" is given.
bool MapsCheck(JSONValue* document, const char* path)
{
    // A key with a value that is not a string counts as not given. With neither given the two
    // flags are equal and the check passes.
    const bool sourceGiven = StringCheck(document->Get("MapSrc"));
    const bool destGiven = StringCheck(document->Get("MapDst"));
    if (sourceGiven && !destGiven)
    {
        WarningPrintf("FontManager::Load -- found MapSrc, but not MapDst in font file: \"%s\"\n", path);
    }
    if (destGiven && !sourceGiven)
    {
        WarningPrintf("FontManager::Load -- found MapDst, but not MapSrc in font file: \"%s\"\n", path);
    }
    return sourceGiven == destGiven;
}

// The character replacements of "MapSrc" and "MapDst" when given; false after a warning when
// they cannot be set.
bool ReplacementsAdd(FontBitmap* font, JSONValue* document, const char* path)
{
    JSONValue* mapSource = document->Get("MapSrc");
    JSONValue* mapDest = document->Get("MapDst");
    // Without "MapSrc" the right side is not evaluated. With it, MapsCheck has already made sure
    // that "MapDst" is a string, so that check must run before this.
    if (!StringCheck(mapSource) ||
        font->CharacterReplacementsAdd(mapDest->stringValue, mapSource->stringValue))
    {
        return true;
    }
    WarningPrintf("FontManager::Load -- problem occurred when setting the character replacements for font "
                  "file: \"%s\"\n",
                  path);
    return false;
}

// The "Bitmaps" array; null after a warning when it is missing or empty.
JSONValue* PicturesGet(JSONValue* document, const char* path)
{
    JSONValue* bitmaps = document->Get("Bitmaps");
    if (!bitmaps->ArrayCheck())
    {
        WarningPrintf("FontManager::Load -- unable to get Bitmaps array from font file: \"%s\"\n", path);
        return nullptr;
    }
    // An empty array would pass the loop in LoadHelper without a failure and give a font without
    // glyphs.
    if (bitmaps->SizeGet() == 0)
    {
        WarningPrintf("FontManager::Load -- Bitmaps array is empty in font file: \"%s\"\n", path);
        return nullptr;
    }
    return bitmaps;
}

// Loads one "Bitmaps" element's picture (kept by the font) and cuts its glyphs; false after a
// warning.
bool PictureAdd(FontBitmap* font, JSONValue* element, const FontMetrics& metrics, const char* path)
{
    JSONValue* pictureName = element->Get("Name");
    if (!StringCheck(pictureName))
    {
        WarningPrintf("FontManager::Load -- Unable to get bitmap name from file: \"%s\"\n", path);
        return false;
    }
    char picturePath[FONT_PATH_SIZE];
    // Picture names are relative to the font folder: "small.png" is loaded as "Fonts/small.png".
    if (!UTF8Snprintf(picturePath, sizeof(picturePath), "Fonts/%s", pictureName->stringValue))
    {
        return false;
    }
    ImageOpenGL* image = ImageManagerOpenGL::instance.Load(
        picturePath, ImageManagerOpenGL::LOAD_FLAG_PRIVATE | ImageManagerOpenGL::LOAD_FLAG_ONE_TEXTURE,
        nullptr, HEAP_DEFAULT, theFiles, HEAP_TEMP);
    if (!image)
    {
        WarningPrintf("FontManager::Load -- Unable to get load image \"%s\" from file: \"%s\"\n", picturePath,
                      path);
        return false;
    }
    // Handed to the font before the next check can fail: from here on, destroying the font also
    // unloads the picture.
    font->ImageAdd(image);
    JSONValue* lines = element->Get("Lines");
    if (!lines->ArrayCheck() || lines->SizeGet() == 0)
    {
        WarningPrintf("FontManager::Load -- Unable to get the Lines table from font file: \"%s\"\n", path);
        return false;
    }
    const bool cut = GlyphsCut(font, image, lines, metrics.width, metrics.height, metrics.ascent, path);
    // Comes after the cut, which still asks the image for opaque bounds, and runs even when the
    // cut failed.
    image->UnnecessaryBitmapDataDeallocate();
    return cut;
}

void DocumentDelete(JSONValue* document)
{
    document->Deinit();
    delete document;
}
} // namespace

FontBitmap* FontManager::LoadHelper(const char* name)
{
    char path[FONT_PATH_SIZE];
    if (!UTF8Snprintf(path, sizeof(path), "Fonts/%s", name))
    {
        return nullptr;
    }
    // Every layer that names a broken font loads it again: its faults are warned once a run.
    WarningOnceScope once(path);
    JSONParser parser;
    // Without a file manager the document is null, and the load ends in the same warning as for a
    // file that cannot be read.
    JSONValue* document =
        theFiles ? parser.GraphicsPathLoad(path, theFiles, HEAP_DEFAULT, HEAP_TEMP, nullptr, 0) : nullptr;
    if (!document)
    {
        WarningPrintf("FontManager::Load -- unable to load font file: \"%s\"\n", name);
        return nullptr;
    }
    FontMetrics metrics;
    // Kept in a variable so that MapsCheck runs even when a number is missing and both kinds of
    // fault are warned in one load.
    const bool metricsRead = MetricsRead(document, path, &metrics);
    if (!MapsCheck(document, path) || !metricsRead)
    {
        DocumentDelete(document);
        return nullptr;
    }
    // Owned by this function until it is returned, so a failure from here on has to end in
    // FontDestroy.
    FontBitmap* font = new FontBitmap;
    font->Init(heap);
    // The font keeps only these three numbers; the cell size and ascent are passed on for cutting,
    // and the font's maxima come from the glyphs added.
    font->lineSpacing = metrics.lineSpacing;
    font->characterSpacing = metrics.characterSpacing;
    font->blankSpaceWidth = metrics.blankSpaceWidth;
    JSONValue* bitmaps = ReplacementsAdd(font, document, path) ? PicturesGet(document, path) : nullptr;
    bool success = bitmaps != nullptr;
    // Stops at the first picture that fails. Testing success first also keeps a null bitmaps from
    // being used.
    for (int i = 0; success && i < bitmaps->SizeGet(); ++i)
    {
        success = PictureAdd(font, bitmaps->Get(i), metrics, path);
    }
    // Only now, since bitmaps and the strings read in the loop belong to the document; it is
    // deleted on success and failure alike.
    DocumentDelete(document);
    if (!success)
    {
        FontDestroy(font);
        return nullptr;
    }
    return font;
}
} // namespace Velmora
