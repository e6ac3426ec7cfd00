// fontbake: makes one of the engine's bitmap fonts from a TrueType font: the glyph picture
// "<name>.png" (one cell per character, row by row) and the font document "<name>.json" that
// lists the characters of each row, in the output folder (the game data's "Graphics/Fonts"),
// which it makes when it is missing.
//
// usage: fontbake FONT.ttf PIXEL_SIZE OUTPUT_FOLDER NAME [--color R|G|B|A] [--outline PIXELS]
//                 [--outline-color R|G|B|A] [--spacing PIXELS] [--columns N] [--chars TEXT]
//
// The picture's sides are powers of two, the cells at its top left, so that the engine takes it
// as its texture as it stands. Without --columns the grid is as wide as makes that picture
// smallest (and of equal ones the most nearly square), its sides at most 1024 where possible.
//
// The engine advances the pen by a glyph's opaque width (outline included) plus the font's one
// character spacing. Without --spacing that spacing is the typeface's own: the usual room its
// letters and digits leave beside their ink, less the outline on both sides, so that outlined
// text is as tight as the typeface intends.

#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "FileManagerStdio.h"
#include "JSONValue.h"
#include "JSONWriter.h"
#include "Memory.h"
#include "UTF8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

using namespace Velmora;

namespace
{
struct Options
{
    const char* fontPath = nullptr;
    int pixelSize = 0;
    const char* outputFolder = nullptr;
    const char* name = nullptr;
    ColorRGBA8 color = COLOR_RGBA8_WHITE;
    int outline = 0;
    ColorRGBA8 outlineColor = COLOR_RGBA8_BLACK;
    int spacing = 0;
    bool spacingGiven = false;
    // 0: chosen for the smallest picture.
    int columns = 0;
    std::string characters;
};

// One rendered glyph: its coverage and where its top-left lies from the pen on the baseline.
struct Glyph
{
    unsigned code;
    std::string utf8;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    // The pen's advance in whole pixels.
    int advance = 0;
    bool rendered = false;
    std::vector<unsigned char> coverage;
};

const int SHEET_SIDE_MAX = 1024;

int PowerOfTwoAtLeast(int length)
{
    int power = 1;
    while (power < length)
    {
        power <<= 1;
    }
    return power;
}

// The columns of a grid of count cells whose picture, padded to powers of two, is smallest; of
// equal ones the one whose longer side is shortest. 16 (or count) when no grid fits the limit.
int ColumnsChoose(int count, int cellWidth, int cellHeight)
{
    int best = std::min(16, count);
    long bestArea = 0;
    int bestSide = 0;
    for (int columns = 1; columns <= count; ++columns)
    {
        const int rows = (count + columns - 1) / columns;
        const int width = PowerOfTwoAtLeast(columns * cellWidth);
        const int height = PowerOfTwoAtLeast(rows * cellHeight);
        if (width > SHEET_SIDE_MAX || height > SHEET_SIDE_MAX)
        {
            continue;
        }
        const long area = static_cast<long>(width) * height;
        const int side = std::max(width, height);
        if (bestArea == 0 || area < bestArea || (area == bestArea && side < bestSide))
        {
            best = columns;
            bestArea = area;
            bestSide = side;
        }
    }
    return best;
}

void Usage()
{
    fprintf(stderr, "usage: fontbake FONT.ttf PIXEL_SIZE OUTPUT_FOLDER NAME [--color R|G|B|A] "
                    "[--outline PIXELS] [--outline-color R|G|B|A] [--spacing PIXELS] [--columns N] "
                    "[--chars TEXT]\n");
}

bool ColorParse(const char* text, ColorRGBA8* colour)
{
    int r, g, b, a;
    char end;
    if (sscanf(text, "%d|%d|%d|%d%c", &r, &g, &b, &a, &end) != 4)
    {
        return false;
    }
    for (int channel : {r, g, b, a})
    {
        if (channel < 0 || channel > 255)
        {
            return false;
        }
    }
    *colour = ColorRGBA8(r, g, b, a);
    return true;
}

bool IntegerParse(const char* text, int minimum, int maximum, int* value)
{
    char* end = nullptr;
    long parsed = strtol(text, &end, 10);
    if (!*text || *end || parsed < minimum || parsed > maximum)
    {
        return false;
    }
    *value = static_cast<int>(parsed);
    return true;
}

bool OptionsParse(int argc, char** argv, Options* options)
{
    if (argc < 5)
    {
        return false;
    }
    options->fontPath = argv[1];
    options->outputFolder = argv[3];
    options->name = argv[4];
    if (!IntegerParse(argv[2], 4, 512, &options->pixelSize))
    {
        fprintf(stderr, "fontbake: the pixel size must be 4 to 512\n");
        return false;
    }
    for (int i = 5; i < argc; ++i)
    {
        const std::string option = argv[i];
        if (i + 1 >= argc)
        {
            fprintf(stderr, "fontbake: %s needs a value\n", option.c_str());
            return false;
        }
        const char* value = argv[++i];
        bool valid = true;
        if (option == "--color")
        {
            valid = ColorParse(value, &options->color);
        }
        else if (option == "--outline-color")
        {
            valid = ColorParse(value, &options->outlineColor);
        }
        else if (option == "--outline")
        {
            valid = IntegerParse(value, 0, 16, &options->outline);
        }
        else if (option == "--spacing")
        {
            valid = IntegerParse(value, -16, 64, &options->spacing);
            options->spacingGiven = true;
        }
        else if (option == "--columns")
        {
            valid = IntegerParse(value, 1, 256, &options->columns);
        }
        else if (option == "--chars")
        {
            options->characters = value;
        }
        else
        {
            fprintf(stderr, "fontbake: unknown option %s\n", option.c_str());
            return false;
        }
        if (!valid)
        {
            fprintf(stderr, "fontbake: bad value for %s: %s\n", option.c_str(), value);
            return false;
        }
    }
    return true;
}

// The characters to bake, each once, without the space (the engine draws spaces as blanks).
bool CharactersGet(const std::string& text, std::vector<Glyph>* glyphs)
{
    std::string all = text;
    if (all.empty())
    {
        for (char c = 33; c < 127; ++c)
        {
            all += c;
        }
    }
    const char* p = all.c_str();
    while (*p)
    {
        unsigned code = 0;
        int length = UTF8CharacterToUnicode(&code, p);
        if (length <= 0)
        {
            fprintf(stderr, "fontbake: the characters are not valid UTF-8\n");
            return false;
        }
        bool seen = code == ' ';
        for (const Glyph& glyph : *glyphs)
        {
            seen = seen || glyph.code == code;
        }
        if (!seen)
        {
            Glyph glyph;
            glyph.code = code;
            glyph.utf8.assign(p, static_cast<size_t>(length));
            glyphs->push_back(glyph);
        }
        p += length;
    }
    return !glyphs->empty();
}

// The typeface's spacing in the engine's terms: the median room beside the ink of the letters
// and digits (of every glyph when there are none), less the outline on both sides.
int TypefaceSpacingGet(const std::vector<Glyph>& glyphs, int outline)
{
    std::vector<int> rooms;
    for (int pass = 0; pass < 2 && rooms.empty(); ++pass)
    {
        for (const Glyph& glyph : glyphs)
        {
            const bool alphanumeric = glyph.code < 128 && isalnum(static_cast<int>(glyph.code));
            if (glyph.rendered && glyph.width > 0 && (alphanumeric || pass == 1))
            {
                rooms.push_back(glyph.advance - glyph.width);
            }
        }
    }
    if (rooms.empty())
    {
        return -2 * outline;
    }
    std::sort(rooms.begin(), rooms.end());
    const size_t middle = rooms.size() / 2;
    const double median = rooms.size() % 2 ? rooms[middle] : (rooms[middle - 1] + rooms[middle]) * 0.5;
    return static_cast<int>(std::lround(median)) - 2 * outline;
}

// The coverage grown by radius pixels in every direction (a disc), for the outline.
std::vector<unsigned char> Dilate(const std::vector<unsigned char>& coverage, int width, int height,
                                  int radius)
{
    std::vector<unsigned char> grown(coverage.size(), 0);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            unsigned char most = 0;
            for (int dy = -radius; dy <= radius; ++dy)
            {
                for (int dx = -radius; dx <= radius; ++dx)
                {
                    const int sx = x + dx;
                    const int sy = y + dy;
                    if (dx * dx + dy * dy > radius * radius + radius || sx < 0 || sy < 0 || sx >= width ||
                        sy >= height)
                    {
                        continue;
                    }
                    most = std::max(most, coverage[sy * width + sx]);
                }
            }
            grown[y * width + x] = most;
        }
    }
    return grown;
}

unsigned char Channel(float value)
{
    return static_cast<unsigned char>(std::lround(std::min(255.0f, std::max(0.0f, value))));
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!OptionsParse(argc, argv, &options))
    {
        Usage();
        return 2;
    }
    std::vector<Glyph> glyphs;
    if (!CharactersGet(options.characters, &glyphs))
    {
        return 2;
    }

    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0)
    {
        fprintf(stderr, "fontbake: FreeType cannot start\n");
        return 1;
    }
    if (FT_New_Face(library, options.fontPath, 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(options.pixelSize)) != 0)
    {
        fprintf(stderr, "fontbake: cannot read the font %s at %d pixels\n", options.fontPath,
                options.pixelSize);
        FT_Done_FreeType(library);
        return 1;
    }

    // Render every glyph and measure the cells.
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int descender = static_cast<int>(-(face->size->metrics.descender >> 6));
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    int above = ascender;
    int below = descender;
    int widest = 1;
    for (Glyph& glyph : glyphs)
    {
        if (FT_Get_Char_Index(face, glyph.code) == 0)
        {
            fprintf(stderr, "fontbake: the font has no glyph for U+%04X; it is left out\n", glyph.code);
            continue;
        }
        if (FT_Load_Char(face, glyph.code, FT_LOAD_RENDER) != 0 ||
            face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        {
            fprintf(stderr, "fontbake: cannot render U+%04X; it is left out\n", glyph.code);
            continue;
        }
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        glyph.rendered = true;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.left = face->glyph->bitmap_left;
        glyph.top = face->glyph->bitmap_top;
        glyph.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
        glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height; ++y)
        {
            memcpy(&glyph.coverage[static_cast<size_t>(y) * glyph.width], bitmap.buffer + y * bitmap.pitch,
                   static_cast<size_t>(glyph.width));
        }
        widest = std::max(widest, glyph.width);
        above = std::max(above, glyph.top);
        below = std::max(below, glyph.height - glyph.top);
    }
    int spaceAdvance = options.pixelSize / 3;
    if (FT_Load_Char(face, ' ', FT_LOAD_DEFAULT) == 0)
    {
        spaceAdvance = static_cast<int>(face->glyph->advance.x >> 6);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!options.spacingGiven)
    {
        options.spacing = TypefaceSpacingGet(glyphs, options.outline);
    }
    glyphs.erase(std::remove_if(glyphs.begin(), glyphs.end(), [](const Glyph& g) { return !g.rendered; }),
                 glyphs.end());
    if (glyphs.empty())
    {
        fprintf(stderr, "fontbake: no character could be rendered\n");
        return 1;
    }

    // Cells leave a pixel beyond the outline on every side, so that no glyph touches another.
    const int pad = options.outline + 1;
    const int cellWidth = widest + 2 * pad;
    const int ascent = above + pad;
    const int cellHeight = ascent + below + pad;
    const int count = static_cast<int>(glyphs.size());
    const int columns =
        options.columns > 0 ? std::min(options.columns, count) : ColumnsChoose(count, cellWidth, cellHeight);
    const int rows = (count + columns - 1) / columns;
    const int sheetWidth = PowerOfTwoAtLeast(columns * cellWidth);
    const int sheetHeight = PowerOfTwoAtLeast(rows * cellHeight);

    QuibMemoryInit();
    Bitmap* sheet = BitmapManagerDefault::instance.BitmapCreate(Bitmap::RGBA8, HEAP_DEFAULT);
    sheet->Allocate(Point2<int>(sheetWidth, sheetHeight), Bitmap::RGBA8, theAllocatorDefault);
    unsigned char* pixels = static_cast<unsigned char*>(sheet->DataGet());
    memset(pixels, 0, static_cast<size_t>(sheetWidth) * sheetHeight * 4);

    std::vector<std::string> lines(static_cast<size_t>(rows));
    for (size_t i = 0; i < glyphs.size(); ++i)
    {
        const Glyph& glyph = glyphs[i];
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        lines[static_cast<size_t>(row)] += glyph.utf8;
        // The glyph with its outline margin, placed so that its baseline meets the row's.
        const int w = glyph.width + 2 * options.outline;
        const int h = glyph.height + 2 * options.outline;
        std::vector<unsigned char> fill(static_cast<size_t>(w) * h, 0);
        for (int y = 0; y < glyph.height; ++y)
        {
            for (int x = 0; x < glyph.width; ++x)
            {
                fill[(y + options.outline) * w + x + options.outline] = glyph.coverage[y * glyph.width + x];
            }
        }
        const std::vector<unsigned char> edge = options.outline > 0
                                                    ? Dilate(fill, w, h, options.outline)
                                                    : std::vector<unsigned char>(fill.size(), 0);
        const int originX = column * cellWidth + pad - options.outline;
        const int originY = row * cellHeight + ascent - glyph.top - options.outline;
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                const float f = fill[y * w + x] / 255.0f * options.color.alpha / 255.0f;
                const float o = edge[y * w + x] / 255.0f * options.outlineColor.alpha / 255.0f;
                // The fill over the outline, straight alpha.
                const float alpha = f + o * (1.0f - f);
                if (alpha <= 0.0f)
                {
                    continue;
                }
                unsigned char* pixel =
                    pixels + ((static_cast<size_t>(originY + y) * sheetWidth) + originX + x) * 4;
                const float outlineShare = o * (1.0f - f);
                pixel[0] = Channel((options.color.red * f + options.outlineColor.red * outlineShare) / alpha);
                pixel[1] =
                    Channel((options.color.green * f + options.outlineColor.green * outlineShare) / alpha);
                pixel[2] =
                    Channel((options.color.blue * f + options.outlineColor.blue * outlineShare) / alpha);
                pixel[3] = Channel(alpha * 255.0f);
            }
        }
    }

    std::error_code folderError;
    std::filesystem::create_directories(options.outputFolder, folderError);
    FileManagerStdio files;
    if (folderError || !files.Init(options.outputFolder))
    {
        fprintf(stderr, "fontbake: cannot use the folder %s\n", options.outputFolder);
        return 1;
    }
    const std::string pictureName = std::string(options.name) + ".png";
    File* file = files.Open(pictureName.c_str(), FileManager::OPEN_WRITE, HEAP_TEMP);
    const bool pictureSaved = file && BitmapLoaderPNG::instance.Save(sheet, file, HEAP_TEMP);
    if (file)
    {
        files.Close(file);
    }
    BitmapManagerDefault::instance.Unload(sheet);
    if (!pictureSaved)
    {
        fprintf(stderr, "fontbake: cannot write %s\n", pictureName.c_str());
        return 1;
    }

    JSONValue root;
    root.Init(HEAP_DEFAULT);
    root.ObjectSet();
    root.Set("Width", cellWidth);
    root.Set("Height", cellHeight);
    root.Set("Ascent", ascent);
    root.Set("LineSpacing", lineHeight + 2 * options.outline);
    root.Set("CharacterSpacing", options.spacing);
    root.Set("BlankSpaceWidth", std::max(1, spaceAdvance - options.spacing));
    JSONValue* bitmaps = root.ArraySet("Bitmaps");
    JSONValue* entry = bitmaps->ObjectSet(0);
    entry->Set("Name", options.name);
    JSONValue* lineArray = entry->ArraySet("Lines");
    for (size_t i = 0; i < lines.size(); ++i)
    {
        lineArray->Set(static_cast<int>(i), lines[i].c_str());
    }
    JSONWriter writer;
    const bool documentSaved = writer.Save(options.name, &files, &root, "  ", HEAP_TEMP);
    root.Deinit();
    if (!documentSaved)
    {
        fprintf(stderr, "fontbake: cannot write %s.json\n", options.name);
        return 1;
    }
    printf("%s: %zu characters in %d x %d cells, %d x %d pixels\n", options.name, glyphs.size(), cellWidth,
           cellHeight, sheetWidth, sheetHeight);
    return 0;
}
