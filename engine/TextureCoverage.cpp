#include "TextureCoverage.h"

#include "Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Velmora
{
namespace
{
// Below this many texels a quad is drawn whole: the search would cost more than it saves.
const float TRIM_TEXELS_MIN = 256.0f;
const float PARALLELOGRAM_TOLERANCE = 1.0e-3f;

int LowestBitGet(uint64_t word)
{
    return __builtin_ctzll(word);
}

int HighestBitGet(uint64_t word)
{
    return 63 - __builtin_clzll(word);
}

// Bits [from, to) of word number index of a row, the others cleared.
uint64_t WordMaskGet(int index, int from, int to)
{
    const int first = index * 64;
    uint64_t mask = ~static_cast<uint64_t>(0);
    if (from > first)
    {
        mask &= ~static_cast<uint64_t>(0) << (from - first);
    }
    if (to < first + 64)
    {
        mask &= (static_cast<uint64_t>(1) << (to - first)) - 1;
    }
    return mask;
}

// Whether any channel of a texel of 4 or 2 bytes is not zero, read as one word.
bool TexelShowsCheck(const uint8_t* texel, int bytesPerTexel)
{
    if (bytesPerTexel == 4)
    {
        uint32_t word;
        std::memcpy(&word, texel, sizeof(word));
        return word != 0;
    }
    uint16_t word;
    std::memcpy(&word, texel, sizeof(word));
    return word != 0;
}

// The texel coordinates at a span's first and second edge once the span, running from texel
// coordinate from to to, keeps only [keepLow, keepHigh].
void SpanKeep(float from, float to, float keepLow, float keepHigh, float* first, float* second)
{
    if (from <= to)
    {
        *first = std::max(from, keepLow);
        *second = std::min(to, keepHigh);
    }
    else
    {
        *first = std::min(from, keepHigh);
        *second = std::max(to, keepLow);
    }
}

// The texture coordinate of texel coordinate x of a texture size texels long; the quad's own at
// its own edges.
float CoordinateAt(float x, float from, float to, float coordinateFrom, float coordinateTo, int size)
{
    if (x == from)
    {
        return coordinateFrom;
    }
    return x == to ? coordinateTo : x / static_cast<float>(size);
}

// The part (x - from) / (to - from) of an edge, multiplied first so that whole texels of a quad
// drawn one texel to a unit land on whole units.
Point3<float> EdgePart(const Point3<float>& edge, float x, float from, float to)
{
    const double part = static_cast<double>(x) - static_cast<double>(from);
    const double whole = static_cast<double>(to) - static_cast<double>(from);
    return Point3<float>(static_cast<float>(edge.x * part / whole), static_cast<float>(edge.y * part / whole),
                         static_cast<float>(edge.z * part / whole));
}
} // namespace

bool TextureCoverage::Build(const Bitmap* bitmap)
{
    Clear();
    const uint8_t* bytes = static_cast<const uint8_t*>(bitmap->DataGet());
    int bytesPerTexel = 0;
    switch (bitmap->FormatGet())
    {
        case Bitmap::RGBA8:
        case Bitmap::BGRA8:
            bytesPerTexel = 4;
            break;
        case Bitmap::LA8:
            bytesPerTexel = 2;
            break;
        default:
            return false;
    }
    if (!bytes || bitmap->WidthGet() <= 0 || bitmap->HeightGet() <= 0)
    {
        return false;
    }
    width = bitmap->WidthGet();
    height = bitmap->HeightGet();
    wordsPerRow = (width + 63) / 64;
    bits.assign(static_cast<size_t>(wordsPerRow) * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y)
    {
        const uint8_t* texel = bytes + static_cast<size_t>(y) * static_cast<size_t>(width) * bytesPerTexel;
        uint64_t* row = &bits[static_cast<size_t>(y) * static_cast<size_t>(wordsPerRow)];
        for (int x = 0; x < width; ++x, texel += bytesPerTexel)
        {
            row[x / 64] |= static_cast<uint64_t>(TexelShowsCheck(texel, bytesPerTexel)) << (x % 64);
        }
    }
    return true;
}

void TextureCoverage::Clear()
{
    width = 0;
    height = 0;
    wordsPerRow = 0;
    std::vector<uint64_t>().swap(bits);
    answers.fill(BoundsAnswer());
}

Box2<int> TextureCoverage::BoundsGet(const Box2<int>& area) const
{
    const unsigned hash = static_cast<unsigned>(area.x) * 73856093u ^
                          static_cast<unsigned>(area.y) * 19349663u ^
                          static_cast<unsigned>(area.width) * 83492791u ^ static_cast<unsigned>(area.height);
    BoundsAnswer& answer = answers[(hash ^ hash >> 8) % answers.size()];
    if (!answer.known || answer.area != area)
    {
        answer.area = area;
        answer.shown = BoundsSearch(area);
        answer.known = true;
    }
    return answer.shown;
}

Box2<int> TextureCoverage::BoundsSearch(const Box2<int>& area) const
{
    const Box2<int> inside = area.Intersection(Box2<int>(0, 0, width, height));
    if (inside.width <= 0 || inside.height <= 0)
    {
        return Box2<int>();
    }
    const int x0 = inside.x;
    const int x1 = inside.x + inside.width;
    const int firstWord = x0 / 64;
    const int lastWord = (x1 - 1) / 64;
    int left = x1;
    int right = x0 - 1;
    int top = -1;
    int bottom = -1;
    for (int y = inside.y; y < inside.y + inside.height; ++y)
    {
        const uint64_t* row = &bits[static_cast<size_t>(y) * static_cast<size_t>(wordsPerRow)];
        int rowLeft = -1;
        int rowRight = -1;
        for (int w = firstWord; w <= lastWord; ++w)
        {
            const uint64_t word = row[w] & WordMaskGet(w, x0, x1);
            if (word)
            {
                if (rowLeft < 0)
                {
                    rowLeft = w * 64 + LowestBitGet(word);
                }
                rowRight = w * 64 + HighestBitGet(word);
            }
        }
        if (rowLeft < 0)
        {
            continue;
        }
        top = top < 0 ? y : top;
        bottom = y;
        left = std::min(left, rowLeft);
        right = std::max(right, rowRight);
    }
    if (top < 0)
    {
        return Box2<int>();
    }
    return Box2<int>(left, top, right - left + 1, bottom - top + 1);
}

TextureCoverage::Trim TextureCoverage::TrimGet(const Point3<float> corners[4], const float texCoords[8],
                                               Point3<float> trimmedCorners[4],
                                               float trimmedTexCoords[8]) const
{
    if (EmptyCheck())
    {
        return TRIM_NONE;
    }
    // Strip order: u runs from the left edge (0, 1) to the right (2, 3), v from the top (0, 2)
    // to the bottom (1, 3).
    const float u0 = texCoords[0];
    const float v0 = texCoords[1];
    const float u1 = texCoords[4];
    const float v1 = texCoords[3];
    if (texCoords[2] != u0 || texCoords[6] != u1 || texCoords[5] != v0 || texCoords[7] != v1 || u0 == u1 ||
        v0 == v1)
    {
        return TRIM_NONE;
    }
    const Point3<float> across = corners[2] - corners[0];
    const Point3<float> skew = corners[3] - corners[1] - across;
    const float scale = std::fabs(across.x) + std::fabs(across.y) + std::fabs(across.z) + 1.0f;
    if (std::fabs(skew.x) + std::fabs(skew.y) + std::fabs(skew.z) > PARALLELOGRAM_TOLERANCE * scale)
    {
        return TRIM_NONE;
    }
    // The quad's edges in texels.
    const float left = u0 * static_cast<float>(width);
    const float right = u1 * static_cast<float>(width);
    const float top = v0 * static_cast<float>(height);
    const float bottom = v1 * static_cast<float>(height);
    const float spanLow = std::min(left, right);
    const float spanHigh = std::max(left, right);
    const float rowLow = std::min(top, bottom);
    const float rowHigh = std::max(top, bottom);
    if ((spanHigh - spanLow) * (rowHigh - rowLow) < TRIM_TEXELS_MIN)
    {
        return TRIM_NONE;
    }
    // Every texel a pixel of the quad may read: its centre lies within half a texel of the edges.
    const int searchLeft = static_cast<int>(std::floor(spanLow - 0.5f));
    const int searchTop = static_cast<int>(std::floor(rowLow - 0.5f));
    const Box2<int> shown =
        BoundsGet(Box2<int>(searchLeft, searchTop, static_cast<int>(std::ceil(spanHigh + 0.5f)) - searchLeft,
                            static_cast<int>(std::ceil(rowHigh + 0.5f)) - searchTop));
    if (shown.width == 0)
    {
        return TRIM_EMPTY;
    }
    // A pixel more than a texel from every texel that shows reads only empty ones.
    const float keepLow = static_cast<float>(shown.x - 1);
    const float keepHigh = static_cast<float>(shown.x + shown.width + 1);
    const float keepTop = static_cast<float>(shown.y - 1);
    const float keepBottom = static_cast<float>(shown.y + shown.height + 1);
    if (keepLow <= spanLow && keepHigh >= spanHigh && keepTop <= rowLow && keepBottom >= rowHigh)
    {
        return TRIM_NONE;
    }
    float first, second, firstRow, secondRow;
    SpanKeep(left, right, keepLow, keepHigh, &first, &second);
    SpanKeep(top, bottom, keepTop, keepBottom, &firstRow, &secondRow);
    const Point3<float> down = corners[1] - corners[0];
    const Point3<float> acrossFirst = EdgePart(across, first, left, right);
    const Point3<float> acrossSecond = EdgePart(across, second, left, right);
    const Point3<float> downFirst = EdgePart(down, firstRow, top, bottom);
    const Point3<float> downSecond = EdgePart(down, secondRow, top, bottom);
    trimmedCorners[0] = corners[0] + acrossFirst + downFirst;
    trimmedCorners[1] = corners[0] + acrossFirst + downSecond;
    trimmedCorners[2] = corners[0] + acrossSecond + downFirst;
    trimmedCorners[3] = corners[0] + acrossSecond + downSecond;
    const float trimmedU0 = CoordinateAt(first, left, right, u0, u1, width);
    const float trimmedU1 = CoordinateAt(second, left, right, u0, u1, width);
    const float trimmedV0 = CoordinateAt(firstRow, top, bottom, v0, v1, height);
    const float trimmedV1 = CoordinateAt(secondRow, top, bottom, v0, v1, height);
    const float coordinates[8] = {trimmedU0, trimmedV0, trimmedU0, trimmedV1,
                                  trimmedU1, trimmedV0, trimmedU1, trimmedV1};
    std::copy(coordinates, coordinates + 8, trimmedTexCoords);
    return TRIM_SMALLER;
}
} // namespace Velmora
