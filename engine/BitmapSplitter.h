#pragma once
// Turns any picture into power-of-two textures of at most a maximum size: a picture that fits
// is used unchanged, a small one is padded, a large or wastefully padded one is cut into a grid
// of pieces. Padding repeats the last content column and row once and is transparent black
// elsewhere. Main thread only.

#include "Allocator.h"
#include "Bitmap.h"
#include "Box2.h"
#include "HeapID.h"
#include "Point2.h"
#include "Table.h"

namespace Velmora
{
// One piece: its top-left corner in the source, the part of it holding content (always at
// its top-left) and its bitmap, whose sides are powers of two.
struct BitmapSplitterSegment
{
    Point2<int> position;
    Box2<int> region;
    Bitmap* bitmap;
};

typedef Table<BitmapSplitterSegment> BitmapSplitterSegmentTable;

class BitmapSplitter
{
public:
    static BitmapSplitter instance;

    // The pieces in row-major order, or null. Null with success true: the source is usable
    // unchanged (both sides powers of two, at most maximumSize); null with success false: a piece
    // could not be made. The caller owns the table (storage from tempHeap's allocator; release
    // with Deinit, then delete) and the piece bitmaps (pixels from dataAllocator). success may be
    // null; the source is not changed. Asserts source and dataAllocator.
    BitmapSplitterSegmentTable* Split(Bitmap* source, bool* success, int minimumSize, int maximumSize,
                                      int padLimit, Allocator* dataAllocator, HeapID heap, HeapID tempHeap);
    // One piece of the given size holding the whole source; null on failure.
    BitmapSplitterSegmentTable* BitmapResize(Bitmap* source, const Point2<int>& size,
                                             Allocator* dataAllocator, HeapID heap, HeapID tempHeap);
    // The grid of pieces; null on failure.
    BitmapSplitterSegmentTable* SplitHelper(Bitmap* source, int minimumSize, int maximumSize, int padLimit,
                                            Allocator* dataAllocator, HeapID heap, HeapID tempHeap);
    // The number of pieces along an edge of length.
    int EdgeSplitCountGet(int length, int minimumSize, int maximumSize, int padLimit);
    // The piece sizes along an edge, EdgeSplitCountGet of them: maximumSize while it fits, then
    // halves down to padLimit, and one last power-of-two multiple of minimumSize for the rest.
    void EdgeSplitEnumerate(int* sizes, int length, int minimumSize, int maximumSize, int padLimit);
};
} // namespace Velmora
