/*
 * Cuts a bitmap into pieces with chosen edge lengths, or pads it into one larger piece, when its
 * size cannot be used as it stands. Split decides between leaving, padding and cutting. Both of
 * the latter build pieces through PieceMake, which copies the content, clears the remainder and
 * repeats the content's edge. The column widths and row heights come from EdgeSplitWalk, run once
 * to count and once to record. The returned table owns nothing by itself: whoever drops it must
 * unload the bitmaps in its segments too, as TableRelease does.
 */
#include "BitmapSplitter.h"

#include "BitmapManagerDefault.h"
#include "Debug.h"
#include "Memory.h"

#include <cstring>

namespace Velmora
{
BitmapSplitter BitmapSplitter::instance;

namespace
{
// Subtracting 1 flips the lowest set bit and the zeros below it, so the result is 0 if no other
// bit is set: 64 & 63 is 0, but 96 & 95 is 64. The first test keeps 0 out.
bool PowerOfTwoCheck(int value)
{
    return value > 0 && (value & (value - 1)) == 0;
}

// Values of 1 or less give 1, an exact power gives itself, and 100 gives 128.
int PowerOfTwoAtLeast(int value)
{
    int power = 1;
    while (power < value)
    {
        power <<= 1;
    }
    return power;
}

// Calls visit(size) for each piece along an edge.
template <class Visit>
void EdgeSplitWalk(int length, int minimumSize, int maximumSize, int padLimit, Visit visit)
{
    // Positive sizes are needed for the loops to end: a minimum of 0 would stay 0 when doubled and
    // never reach the remaining length.
    QUIB_ASSERT(minimumSize > 0 && maximumSize > 0);
    // A short edge still yields one piece, so a walk makes at least one visit.
    if (length <= minimumSize)
    {
        visit(minimumSize);
        return;
    }
    // Takes full pieces of the largest size first, then halves the size until it falls below
    // padLimit. With length 700, minimum 32, maximum 512 and padLimit 128 this visits 512 and 128
    // and leaves 60. The first round runs even when maximumSize is below padLimit.
    int size = maximumSize;
    do
    {
        while (length >= size)
        {
            visit(size);
            length -= size;
        }
        size >>= 1;
    } while (size >= padLimit && size > 0 && length > 0);
    if (length > 0)
    {
        // The leftover gets one last piece, the minimum doubled until it covers it. The 60 from
        // the example above grows 32 to 64, so 4 pixels of that piece hold no content.
        int rest = minimumSize;
        while (rest < length)
        {
            rest <<= 1;
        }
        visit(rest);
    }
}

// Repeats the last content column and row (and their corner) of the piece once, from the
// source, for the byte formats of 3 and 4 bytes per pixel.
void EdgeDuplicate(Bitmap* piece, Bitmap* source, int x0, int y0, int contentWidth, int contentHeight)
{
    Bitmap::Format format = source->FormatGet();
    if (format != Bitmap::RGB8 && format != Bitmap::RGBA8 && format != Bitmap::BGR8 &&
        format != Bitmap::BGRA8)
    {
        return;
    }
    int bytes = Bitmap::BytesPerPixelGet(format);
    // There is room for a repeated column or row just where the piece is larger than its content;
    // an exact fit is left untouched. The content must be at least 1x1, since the last column and
    // row are read from the source.
    bool column = contentWidth < piece->WidthGet();
    bool row = contentHeight < piece->HeightGet();
    if (column)
    {
        for (int y = 0; y < contentHeight; ++y)
        {
            memcpy(piece->PixelAddressGet(Point2<int>(contentWidth, y)),
                   source->PixelAddressGet(Point2<int>(x0 + contentWidth - 1, y0 + y)), bytes);
        }
    }
    if (row)
    {
        memcpy(piece->PixelAddressGet(Point2<int>(0, contentHeight)),
               source->PixelAddressGet(Point2<int>(x0, y0 + contentHeight - 1)),
               static_cast<size_t>(contentWidth) * bytes);
    }
    // The corner touches neither of the two strips written above and would stay zero, which shows
    // when a sampler blends the four pixels around the content's last one.
    if (column && row)
    {
        memcpy(piece->PixelAddressGet(Point2<int>(contentWidth, contentHeight)),
               source->PixelAddressGet(Point2<int>(x0 + contentWidth - 1, y0 + contentHeight - 1)), bytes);
    }
}

// Zeroes the part of the piece right of and below its content (contentWidth x contentHeight at
// the top-left); the whole piece for a format without whole bytes per pixel.
void UncoveredClear(Bitmap* piece, int contentWidth, int contentHeight)
{
    const Bitmap::Format format = piece->FormatGet();
    const int bits = Bitmap::BitsPerPixelGet(format);
    if (bits % 8 != 0)
    {
        piece->Clear();
        return;
    }
    const size_t bytes = static_cast<size_t>(bits / 8);
    const size_t rowBytes = static_cast<size_t>(piece->WidthGet()) * bytes;
    const size_t contentBytes = static_cast<size_t>(contentWidth) * bytes;
    unsigned char* data = static_cast<unsigned char*>(piece->DataGet());
    // Clears the tail of the content rows. An RGBA8 piece 64 wide with 60 columns of content has
    // 256 bytes per row, 240 of them content, so 16 are zeroed.
    if (contentBytes < rowBytes)
    {
        for (int y = 0; y < contentHeight; ++y)
        {
            memset(data + static_cast<size_t>(y) * rowBytes + contentBytes, 0, rowBytes - contentBytes);
        }
    }
    // Rows below the content are contiguous and go in one call; the count is 0 when the content
    // fills the height. Content taller than the piece would make the difference negative and the
    // size_t huge.
    const size_t rows = static_cast<size_t>(piece->HeightGet() - contentHeight);
    memset(data + static_cast<size_t>(contentHeight) * rowBytes, 0, rows * rowBytes);
}

// A piece of the given size holding the source rectangle (x0, y0, content size) at its top-left,
// with its edge repeated and zeros elsewhere; null when it cannot be made.
Bitmap* PieceMake(Bitmap* source, const Point2<int>& size, int x0, int y0, int contentWidth,
                  int contentHeight, Allocator* dataAllocator, HeapID heap)
{
    Bitmap* piece = BitmapManagerDefault::instance.BitmapCreate(source->FormatGet(), heap);
    if (!piece || !piece->Allocate(size, source->FormatGet(), dataAllocator))
    {
        if (piece)
        {
            BitmapManagerDefault::instance.Unload(piece);
        }
        return nullptr;
    }
    // Only what the copy leaves uncovered needs clearing.
    Box2<int> destinationBox(0, 0, contentWidth, contentHeight);
    // The boxes hold a position and a size, not two corners.
    Box2<int> sourceBox(x0, y0, contentWidth, contentHeight);
    piece->Copy(source, &destinationBox, &sourceBox, Bitmap::COPY_OPTIONS_NONE);
    // Allocate leaves the pixels undefined, so this clearing is needed. It must precede
    // EdgeDuplicate, whose repeated edge lies in the cleared area.
    UncoveredClear(piece, contentWidth, contentHeight);
    EdgeDuplicate(piece, source, x0, y0, contentWidth, contentHeight);
    return piece;
}

// Unloads the bitmaps before Deinit, because the table's entries are the remaining pointers to
// them.
void TableRelease(BitmapSplitterSegmentTable* table)
{
    for (int i = 0; i < table->SizeGet(); ++i)
    {
        BitmapManagerDefault::instance.Unload((*table)[i].bitmap);
    }
    table->Deinit();
    delete table;
}
} // namespace

// A null result has two meanings, told apart by success: true means the source can be used
// unsplit, false means a piece could not be made. Callers passing no success pointer cannot
// distinguish them. The source stays with the caller in all cases.
BitmapSplitterSegmentTable* BitmapSplitter::Split(Bitmap* sourceBitmap, bool* success, int minimumSize,
                                                  int maximumSize, int padLimit, Allocator* dataAllocator,
                                                  HeapID heap, HeapID tempHeap)
{
    QUIB_ASSERT(sourceBitmap);
    QUIB_ASSERT(dataAllocator);
    int width = sourceBitmap->WidthGet();
    int height = sourceBitmap->HeightGet();
    BitmapSplitterSegmentTable* result;
    if (width > maximumSize || height > maximumSize)
    {
        result = SplitHelper(sourceBitmap, minimumSize, maximumSize, padLimit, dataAllocator, heap, tempHeap);
    }
    else if (!PowerOfTwoCheck(width) || !PowerOfTwoCheck(height))
    {
        // Padding is chosen if both rounded sides stay within padLimit. A 100x60 bitmap becomes
        // 128x64, one padded piece with padLimit 128 but a split with padLimit 64.
        Point2<int> padded(PowerOfTwoAtLeast(width), PowerOfTwoAtLeast(height));
        if (padded.x > padLimit || padded.y > padLimit)
        {
            result =
                SplitHelper(sourceBitmap, minimumSize, maximumSize, padLimit, dataAllocator, heap, tempHeap);
        }
        else
        {
            result = BitmapResize(sourceBitmap, padded, dataAllocator, heap, tempHeap);
        }
    }
    else
    {
        if (success)
        {
            *success = true;
        }
        return nullptr;
    }
    if (success)
    {
        *success = result != nullptr;
    }
    return result;
}

// Makes a table with a single segment. Nothing is scaled: the source keeps its size at the
// top-left of the larger piece.
BitmapSplitterSegmentTable* BitmapSplitter::BitmapResize(Bitmap* source, const Point2<int>& size,
                                                         Allocator* dataAllocator, HeapID heap,
                                                         HeapID tempHeap)
{
    Bitmap* piece =
        PieceMake(source, size, 0, 0, source->WidthGet(), source->HeightGet(), dataAllocator, heap);
    if (!piece)
    {
        return nullptr;
    }
    BitmapSplitterSegmentTable* table = new BitmapSplitterSegmentTable;
    table->allocator = theAllocatorHeaps[tempHeap];
    BitmapSplitterSegment segment;
    segment.position = Point2<int>(0, 0);
    // The region marks the real content inside the piece, so a user can leave out the padding.
    segment.region = Box2<int>(0, 0, source->WidthGet(), source->HeightGet());
    segment.bitmap = piece;
    table->Add(segment);
    return table;
}

BitmapSplitterSegmentTable* BitmapSplitter::SplitHelper(Bitmap* source, int minimumSize, int maximumSize,
                                                        int padLimit, Allocator* dataAllocator, HeapID heap,
                                                        HeapID tempHeap)
{
    int width = source->WidthGet();
    int height = source->HeightGet();
    int columns = EdgeSplitCountGet(width, minimumSize, maximumSize, padLimit);
    int rows = EdgeSplitCountGet(height, minimumSize, maximumSize, padLimit);
    // Both counts are at least 1. The arrays are sized by the counting walk, so the enumeration
    // below must get the same length and limits or it would write past their end.
    int* widths = static_cast<int*>(_QuibMallocEx(sizeof(int) * columns, tempHeap, 8));
    int* heights = static_cast<int*>(_QuibMallocEx(sizeof(int) * rows, tempHeap, 8));
    EdgeSplitEnumerate(widths, width, minimumSize, maximumSize, padLimit);
    EdgeSplitEnumerate(heights, height, minimumSize, maximumSize, padLimit);

    BitmapSplitterSegmentTable* table = new BitmapSplitterSegmentTable;
    table->allocator = theAllocatorHeaps[tempHeap];
    table->Reserve(columns * rows);
    int y0 = 0;
    // The table doubles as the failure flag: the inner break leaves one row, and the null table
    // then ends the outer loop.
    for (int row = 0; row < rows && table; ++row)
    {
        int x0 = 0;
        for (int column = 0; column < columns; ++column)
        {
            // The last column or row may reach beyond the source, so its content is cut to what
            // remains, such as 60 of a 64-wide piece.
            int contentWidth = width - x0 < widths[column] ? width - x0 : widths[column];
            int contentHeight = height - y0 < heights[row] ? height - y0 : heights[row];
            Bitmap* piece = PieceMake(source, Point2<int>(widths[column], heights[row]), x0, y0, contentWidth,
                                      contentHeight, dataAllocator, heap);
            if (!piece)
            {
                TableRelease(table);
                table = nullptr;
                break;
            }
            BitmapSplitterSegment segment;
            // Position is in source pixels, while region is relative to the piece itself.
            segment.position = Point2<int>(x0, y0);
            segment.region = Box2<int>(0, 0, contentWidth, contentHeight);
            segment.bitmap = piece;
            table->Add(segment);
            x0 += widths[column];
        }
        y0 += heights[row];
    }
    // Reached after success and failure alike, so the working arrays are released on both paths.
    QuibFree(widths);
    QuibFree(heights);
    return table;
}

int BitmapSplitter::EdgeSplitCountGet(int length, int minimumSize, int maximumSize, int padLimit)
{
    int count = 0;
    EdgeSplitWalk(length, minimumSize, maximumSize, padLimit, [&count](int) { ++count; });
    return count;
}

void BitmapSplitter::EdgeSplitEnumerate(int* sizes, int length, int minimumSize, int maximumSize,
                                        int padLimit)
{
    // The pointer is captured by reference so that it moves on by one entry per visit.
    EdgeSplitWalk(length, minimumSize, maximumSize, padLimit, [&sizes](int size) { *sizes++ = size; });
}
} // namespace Velmora
