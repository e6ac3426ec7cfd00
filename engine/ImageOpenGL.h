#pragma once
// An image drawn as one textured quad per segment through the screen's quad batch. Main thread
// only, with the OpenGL context current.

#include "Allocator.h"
#include "Box2.h"
#include "ColorRGBA8.h"
#include "HeapID.h"
#include "ImageCommon.h"
#include "Point2.h"

namespace Velmora
{
class ImageOpenGL : public ImageCommon
{
public:
    ImageOpenGL() {}

    // ImageCommon::Init, remembering the data block (an ".img" payload whose pixels the segment
    // bitmaps adopted; null otherwise) and its allocator.
    void Init(void* data, Allocator* allocator, int segmentCount, HeapID heap);
    // ImageCommon::Deinit and the data block released; the textures are not touched.
    void Deinit();
    // Releases the segments' pixels and the data block.
    void UnnecessaryBitmapDataDeallocate();
    // Draws the whole image with its origin at position, at depth z. Adds 2 polygons per segment.
    void Draw(const Point2<float>& position, const ColorRGBA8& colour, float depth);
    // Draws the part of the image inside clip (image coordinates) with the clip's top-left
    // corner at position.
    void Draw(const Box2<float>& clip, const Point2<float>& position, const ColorRGBA8& colour, float depth);

    void* data = nullptr;
    Allocator* dataAllocator = nullptr;

private:
    // One quad of the segment's texture into the screen's batch: from (left, top) of the given
    // size, texture pixels from (u, v) of the same size.
    void QuadDraw(const ImageSegment& segment, float left, float top, float width, float height, float u,
                  float v, const ColorRGBA8& colour, float depth);
    void DataRelease();
};
} // namespace Velmora
