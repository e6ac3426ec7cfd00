/*
 * Draws an image by turning each of its segments into one textured quad in the screen's batch.
 * Both Draw overloads work out a rectangle on screen and its matching texture pixels, and QuadDraw
 * turns these into corners and texture coordinates. The object also holds the data block given to
 * Init until Deinit or UnnecessaryBitmapDataDeallocate releases it.
 */
#include "ImageOpenGL.h"

#include "Debug.h"
#include "Platform/Screen.h"
#include "TextureOpenGL.h"

namespace Velmora
{
void ImageOpenGL::Init(void* _data, Allocator* allocator, int _segmentCount, HeapID heap)
{
    ImageCommon::Init(_segmentCount, heap);
    data = _data;
    dataAllocator = allocator;
}

void ImageOpenGL::DataRelease()
{
    // A block that came without an allocator is only forgotten. Clearing both pointers makes a
    // second call harmless, as when Deinit follows UnnecessaryBitmapDataDeallocate.
    if (data && dataAllocator)
    {
        dataAllocator->Deallocate(data);
    }
    data = nullptr;
    dataAllocator = nullptr;
}

void ImageOpenGL::Deinit()
{
    // The base goes first, while the block that the segments' bitmaps may point into still exists.
    ImageCommon::Deinit();
    DataRelease();
}

void ImageOpenGL::UnnecessaryBitmapDataDeallocate()
{
    ImageCommon::UnnecessaryBitmapDataDeallocate();
    DataRelease();
}

void ImageOpenGL::QuadDraw(const ImageSegment& segment, float left, float top, float width, float height,
                           float u, float v, const ColorRGBA8& colour, float depth)
{
    const float textureWidth = static_cast<float>(segment.texture->WidthGet());
    const float textureHeight = static_cast<float>(segment.texture->HeightGet());
    const float right = left + width;
    const float bottom = top + height;
    // Pixels become fractions of the texture: u 32 and width 64 in a 256 wide texture give 0.125
    // to 0.375.
    const float u0 = u / textureWidth;
    const float u1 = (u + width) / textureWidth;
    const float v0 = v / textureHeight;
    const float v1 = (v + height) / textureHeight;
    const Point3<float> corners[4] = {Point3<float>(left, top, depth), Point3<float>(left, bottom, depth),
                                      Point3<float>(right, top, depth), Point3<float>(right, bottom, depth)};
    // Same corner order as above: left top, left bottom, right top, right bottom.
    const float texCoords[8] = {u0, v0, u0, v1, u1, v0, u1, v1};
    const Point2<int> textureSize(segment.texture->WidthGet(), segment.texture->HeightGet());
    Screen::instance.QuadAdd(segment.texture->textureID, corners, texCoords, colour, textureSize);
}

void ImageOpenGL::Draw(const Point2<float>& position, const ColorRGBA8& colour, float depth)
{
    QUIB_ASSERT(segments);
    for (int i = 0; i < segmentCount; ++i)
    {
        const ImageSegment& segment = segments[i];
        QUIB_ASSERT(segment.texture);
        QuadDraw(segment, position.x + segment.position.x, position.y + segment.position.y,
                 segment.region.width, segment.region.height, segment.region.x, segment.region.y, colour,
                 depth);
    }
}

void ImageOpenGL::Draw(const Box2<float>& clip, const Point2<float>& position, const ColorRGBA8& colour,
                       float depth)
{
    QUIB_ASSERT(segments);
    for (int i = 0; i < segmentCount; ++i)
    {
        const ImageSegment& segment = segments[i];
        float x0, y0, x1, y1;
        if (!ImageSegmentOverlapGet(segment, clip, &x0, &y0, &x1, &y1))
        {
            continue;
        }
        QUIB_ASSERT(segment.texture);
        // The overlap is in image coordinates. With clip.x 120, position.x 10 and a segment at 100
        // whose region.x is 8, x0 is 120: the quad starts at 10 and u at 28.
        QuadDraw(segment, position.x + x0 - clip.x, position.y + y0 - clip.y, x1 - x0, y1 - y0,
                 segment.region.x + x0 - segment.position.x, segment.region.y + y0 - segment.position.y,
                 colour, depth);
    }
}
} // namespace Velmora
