/*
 * Keeps an image as an array of rectangular segments, each showing a region of a texture at a
 * position in the image, and works out where the image and its opaque pixels lie. Init makes the
 * array that the other methods index. SegmentSet marks the cached bounds dirty, BoundsGet rebuilds
 * them on the next request, and OpaqueBoundsGet falls back on them when it gets no box.
 */
#include "ImageCommon.h"

#include "Bitmap.h"
#include "Debug.h"
#include "Memory.h"
#include "TextureOpenGL.h"

#include <cmath>

namespace Velmora
{
bool ImageSegmentOverlapGet(const ImageSegment& segment, const Box2<float>& box, float* x0, float* y0,
                            float* x1, float* y1)
{
    const float left = segment.position.x;
    const float top = segment.position.y;
    const float right = left + segment.region.width;
    const float bottom = top + segment.region.height;
    // Strict comparisons make areas that merely touch count as apart: a segment ending at 64
    // misses a box starting at 64. A NaN coordinate also fails the test. The outputs are not
    // written on false.
    if (!(left < box.x + box.width && box.x < right && top < box.y + box.height && box.y < bottom))
    {
        return false;
    }
    *x0 = left > box.x ? left : box.x;
    *y0 = top > box.y ? top : box.y;
    *x1 = right < box.x + box.width ? right : box.x + box.width;
    *y1 = bottom < box.y + box.height ? bottom : box.y + box.height;
    return true;
}

void ImageCommon::Init(int _segmentCount, HeapID)
{
    QUIB_ASSERT(_segmentCount > 0);
    segments = new ImageSegment[_segmentCount];
    QUIB_ASSERT(segments);
    segmentCount = _segmentCount;
    for (int i = 0; i < segmentCount; ++i)
    {
        segments[i].texture = nullptr;
        segments[i].region = Box2<float>();
        segments[i].position = Point2<float>();
        segments[i].textureOwned = true;
    }
    boundsDirty = false;
    bounds = Box2<float>();
}

void ImageCommon::Deinit()
{
    delete[] segments;
    segments = nullptr;
    segmentCount = 0;
    boundsDirty = false;
    bounds = Box2<float>();
}

void ImageCommon::SegmentSet(const ImageSegment* segment, int segmentIndex)
{
    QUIB_ASSERT(segmentIndex >= 0);
    QUIB_ASSERT(segmentIndex < segmentCount);
    QUIB_ASSERT(segments);
    segments[segmentIndex] = *segment;
    boundsDirty = true;
}

// The caller can write through the pointer, but only SegmentSet marks the bounds dirty.
ImageSegment* ImageCommon::SegmentGet(int segmentIndex)
{
    QUIB_ASSERT(segmentIndex >= 0);
    QUIB_ASSERT(segmentIndex < segmentCount);
    QUIB_ASSERT(segments);
    return &segments[segmentIndex];
}

Box2<float>* ImageCommon::BoundsGet()
{
    if (boundsDirty)
    {
        bounds = Box2<float>();
        for (int i = 0; i < segmentCount; ++i)
        {
            const ImageSegment& segment = segments[i];
            bounds.SetToUnion(Box2<float>(segment.position.x, segment.position.y, segment.region.width,
                                          segment.region.height));
        }
        boundsDirty = false;
    }
    return &bounds;
}

Box2<float> ImageCommon::OpaqueBoundsGet(const Box2<float>* box)
{
    const Box2<float> area = box ? *box : *BoundsGet();
    Box2<float> result;
    bool started = false;
    for (int i = 0; i < segmentCount; ++i)
    {
        const ImageSegment& segment = segments[i];
        float x0, y0, x1, y1;
        if (!ImageSegmentOverlapGet(segment, area, &x0, &y0, &x1, &y1) || !segment.texture ||
            !segment.texture->bitmap)
        {
            continue;
        }
        // Image coordinates become texture pixels, rounded outwards so that partly covered pixels
        // count. With region.x 0 and position.x 100, an overlap from 110.5 to 120.25 gives pixels
        // 10 to 21, a width of 11.
        const int left = static_cast<int>(std::floor(segment.region.x + x0 - segment.position.x));
        const int top = static_cast<int>(std::floor(segment.region.y + y0 - segment.position.y));
        const int right = static_cast<int>(std::ceil(segment.region.x + x1 - segment.position.x));
        const int bottom = static_cast<int>(std::ceil(segment.region.y + y1 - segment.position.y));
        Box2<int> pixels(left, top, right - left, bottom - top);
        Box2<int> opaque = segment.texture->bitmap->OpaqueBoundsGet(&pixels);
        if (opaque.width <= 0 || opaque.height <= 0)
        {
            continue;
        }
        // The reverse mapping, from texture pixels back to image coordinates.
        Box2<float> found(opaque.x - segment.region.x + segment.position.x,
                          opaque.y - segment.region.y + segment.position.y, static_cast<float>(opaque.width),
                          static_cast<float>(opaque.height));
        // The first find is copied, so the result grows from a real area and not from the default
        // box.
        if (!started)
        {
            result = found;
            started = true;
        }
        else
        {
            result.SetToUnion(found);
        }
    }
    return result;
}

// A sub-image shares its source's textures, so calling this on one releases the source's pixels
// too.
void ImageCommon::UnnecessaryBitmapDataDeallocate()
{
    for (int i = 0; i < segmentCount; ++i)
    {
        if (segments[i].texture && segments[i].texture->bitmap)
        {
            segments[i].texture->bitmap->Deallocate();
        }
    }
}
} // namespace Velmora
