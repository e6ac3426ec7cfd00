#pragma once
// The platform-neutral part of an image: its segments and their bounds. Main thread only.

#include "Box2.h"
#include "HeapID.h"
#include "ImageSegment.h"

namespace Velmora
{
class ImageCommon
{
public:
    ImageCommon() {}
    ImageCommon(const ImageCommon&) = delete;
    ImageCommon& operator=(const ImageCommon&) = delete;

    // Makes segmentCount (asserted above 0) empty segments, each owning its future texture.
    void Init(int segmentCount, HeapID heap);
    // Releases the segments; the textures are not touched.
    void Deinit();
    // Copies a segment into place; a bad index is an assertion.
    void SegmentSet(const ImageSegment* segment, int index);
    ImageSegment* SegmentGet(int index);
    int SegmentCountGet() const { return segmentCount; }
    // The union of the segments' areas.
    Box2<float>* BoundsGet();
    // The smallest rectangle, in image coordinates, holding the opaque pixels inside box (the
    // bounds when null); (0, 0, 0, 0) when there are none. Segments whose pixels were released
    // count as opaque.
    Box2<float> OpaqueBoundsGet(const Box2<float>* box);
    // Releases the pixels of every segment's texture bitmap; sizes and formats stay.
    void UnnecessaryBitmapDataDeallocate();

    int segmentCount = 0;
    ImageSegment* segments = nullptr;
    bool boundsDirty = false;
    Box2<float> bounds;
};

// Whether the area of a segment overlaps box (strictly), and the overlap [x0, x1) x [y0, y1).
bool ImageSegmentOverlapGet(const ImageSegment& segment, const Box2<float>& box, float* x0, float* y0,
                            float* x1, float* y1);
} // namespace Velmora
