/*
 * Exercises BitmapSplitter from single edge lengths up to whole pictures. The picture tests build
 * a reproducible bitmap with Source and cut it through Split; where a table is expected,
 * PiecesCheck then compares every piece with the source pixel by pixel. Source bytes are non-zero
 * and piece memory starts out dirty, so zeros found in a piece can only have been written during
 * the split. Each test ends by giving back the pieces, the table and the source itself.
 */
#include "BitmapSplitter.h"

#include "Bitmap.h"
#include "BitmapManagerDefault.h"
#include "Memory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

using namespace Velmora;

namespace
{
// Hands out blocks full of a non-zero byte, so that padding a split does not clear shows.
class DirtyAllocator : public Allocator
{
public:
    void* Allocate(size_t size) override
    {
        void* block = theAllocatorBitmapData->Allocate(size);
        memset(block, 0xA5, size);
        return block;
    }
    void Deallocate(void* pointer) override { theAllocatorBitmapData->Deallocate(pointer); }
};

class BitmapSplitterTest : public ::testing::Test
{
protected:
    // Runs before each test, so the initialisation is repeated within one process and has to
    // tolerate that.
    void SetUp() override { QuibMemoryInit(); }

    Bitmap* Source(int width, int height, Bitmap::Format format)
    {
        Bitmap* bitmap = BitmapManagerDefault::instance.BitmapCreate(format, HEAP_DEFAULT);
        bitmap->Allocate(Point2<int>(width, height), format, theAllocatorBitmapData);
        // Seeding from the size gives the same bytes on every run, so a failing case can be
        // reproduced: 300x300 always seeds with 2376000.
        std::mt19937 random(width * 7919 + height);
        unsigned char* bytes = static_cast<unsigned char*>(bitmap->DataGet());
        size_t count = Bitmap::DataSizeGet(bitmap->SizeGet(), format);
        for (size_t i = 0; i < count; ++i)
        {
            // Never 0, so that content and padding are told apart.
            bytes[i] = static_cast<unsigned char>(1 + random() % 255);
        }
        return bitmap;
    }

    BitmapSplitterSegmentTable* Split(Bitmap* source, bool* success)
    {
        // The limits 8, 1024 and 256 are the same ones the edge test passes, so its expected
        // lengths also explain the piece sizes seen here.
        return BitmapSplitter::instance.Split(source, success, 8, 1024, 256, &pieceAllocator, HEAP_DEFAULT,
                                              HEAP_TEMP);
    }

    // Lives as long as the fixture object, which gtest creates anew per test, so pieces allocated
    // from it must be unloaded before the test ends.
    DirtyAllocator pieceAllocator;

    static void Release(BitmapSplitterSegmentTable* table)
    {
        // The bitmaps are reached through the table's entries, so they go before Deinit and
        // delete. The table must not be null.
        for (int i = 0; i < table->SizeGet(); ++i)
        {
            BitmapManagerDefault::instance.Unload((*table)[i].bitmap);
        }
        table->Deinit();
        delete table;
    }

    // Pieces are powers of two of at most 1024, hold their source rectangle at the top-left,
    // cover the source once in row-major order, and are zero beyond their content except for
    // the repeated edge.
    static void PiecesCheck(Bitmap* source, BitmapSplitterSegmentTable* table, bool duplicated)
    {
        // A failing ASSERT leaves only this function, so the caller still goes on to release the
        // table and source.
        int width = source->WidthGet();
        int height = source->HeightGet();
        size_t bytes = Bitmap::BytesPerPixelGet(source->FormatGet());
        std::vector<int> covered(static_cast<size_t>(width) * height, 0);
        // Long enough for the widest allowed piece row; the width check below runs before any
        // comparison reads from it.
        const std::vector<unsigned char> zero(1024 * bytes, 0);
        // Lies before (0, 0) in row-major order, so the first piece passes the strict ordering
        // check.
        Point2<int> previous(-1, -1);
        for (int i = 0; i < table->SizeGet(); ++i)
        {
            const BitmapSplitterSegment& segment = (*table)[i];
            Bitmap* piece = segment.bitmap;
            int pieceWidth = piece->WidthGet();
            int pieceHeight = piece->HeightGet();
            // Clearing the lowest set bit leaves zero for a power of two: 64 & 63 is 0, while 96 &
            // 95 is 64.
            ASSERT_TRUE(pieceWidth <= 1024 && (pieceWidth & (pieceWidth - 1)) == 0) << pieceWidth;
            ASSERT_TRUE(pieceHeight <= 1024 && (pieceHeight & (pieceHeight - 1)) == 0) << pieceHeight;
            ASSERT_EQ(piece->FormatGet(), source->FormatGet());
            ASSERT_TRUE(segment.position.y > previous.y ||
                        (segment.position.y == previous.y && segment.position.x > previous.x));
            previous = segment.position;
            const Box2<int>& region = segment.region;
            int x0 = segment.position.x;
            int y0 = segment.position.y;
            ASSERT_EQ(region.x, 0);
            ASSERT_EQ(region.y, 0);
            // The region stops where the source ends: in a 300 wide picture, the 64 wide piece at
            // x 256 holds min(64, 44) = 44 columns.
            ASSERT_EQ(region.width, std::min(pieceWidth, width - x0));
            ASSERT_EQ(region.height, std::min(pieceHeight, height - y0));
            // An edge is repeated only where padding follows the content; a completely filled
            // piece has no room for it.
            bool edgeColumn = duplicated && region.width < pieceWidth;
            bool edgeRow = duplicated && region.height < pieceHeight;
            for (int y = 0; y < pieceHeight; ++y)
            {
                const unsigned char* row =
                    static_cast<const unsigned char*>(piece->PixelAddressGet(Point2<int>(0, y)));
                // Counts the pixels of this row already accounted for. It stays 0 in rows of pure
                // padding, which must then be zero across their full width.
                int used = 0;
                // For 100x60 in a 128x64 piece, rows 0 to 59 are content, row 60 must equal source
                // row 59, and rows 61 to 63 must be zero.
                if (y < region.height || (edgeRow && y == region.height))
                {
                    // Content, or the repeated last content row.
                    int sourceY = y0 + std::min(y, region.height - 1);
                    const void* sourceRow = source->PixelAddressGet(Point2<int>(x0, sourceY));
                    ASSERT_EQ(memcmp(row, sourceRow, region.width * bytes), 0)
                        << "piece " << i << " row " << y;
                    used = region.width;
                    // In that piece column 100 repeats column 99, leaving 27 zero pixels. On the
                    // repeated row this also checks the corner, which takes the last content
                    // pixel.
                    if (edgeColumn)
                    {
                        const void* last =
                            source->PixelAddressGet(Point2<int>(x0 + region.width - 1, sourceY));
                        ASSERT_EQ(memcmp(row + used * bytes, last, bytes), 0)
                            << "piece " << i << " row " << y;
                        ++used;
                    }
                }
                // When the row is full the length is 0 and the comparison trivially succeeds.
                ASSERT_EQ(memcmp(row + used * bytes, zero.data(), (pieceWidth - used) * bytes), 0)
                    << "piece " << i << " row " << y;
            }
            // Counts content only; the repeated edge would otherwise register as overlap or fall
            // outside the source.
            for (int y = 0; y < region.height; ++y)
            {
                for (int x = 0; x < region.width; ++x)
                {
                    ++covered[static_cast<size_t>(y0 + y) * width + x0 + x];
                }
            }
        }
        for (int count : covered)
        {
            // A 0 would be a gap between pieces, a 2 an overlap.
            ASSERT_EQ(count, 1);
        }
    }
};

TEST_F(BitmapSplitterTest, EdgesSplitIntoLargestPieces)
{
    struct Case
    {
        int length;
        std::vector<int> sizes;
    };
    // Expected lengths take the largest power of two that fits while at least 256 remains; a
    // smaller rest is rounded up, to no less than 8. So 1000 gives 512, then 256 out of 488, then
    // 256 for the last 232.
    const Case cases[] = {
        {768, {512, 256}},
        {1000, {512, 256, 256}},
        {2000, {1024, 512, 256, 256}},
        {1030, {1024, 8}},
        {1300, {1024, 256, 32}},
        {2048, {1024, 1024}},
        {300, {256, 64}},
        {5, {8}},
        {8, {8}},
        {1024, {1024}},
        {1025, {1024, 8}},
        {257, {256, 8}},
        {3000, {1024, 1024, 512, 256, 256}},
    };
    for (const Case& c : cases)
    {
        // The count sizes the buffer that the enumeration fills, so both calls need identical
        // limits.
        int count = BitmapSplitter::instance.EdgeSplitCountGet(c.length, 8, 1024, 256);
        std::vector<int> sizes(count);
        BitmapSplitter::instance.EdgeSplitEnumerate(sizes.data(), c.length, 8, 1024, 256);
        EXPECT_EQ(sizes, c.sizes) << c.length;
    }
}

TEST_F(BitmapSplitterTest, PowerOfTwoPicturesAreUsedUnchanged)
{
    for (Point2<int> size :
         {Point2<int>(64, 64), Point2<int>(1, 1), Point2<int>(1024, 2), Point2<int>(16, 512)})
    {
        Bitmap* source = Source(size.x, size.y, Bitmap::RGBA8);
        bool success = false;
        // Null together with success means the picture can be used as it is, so null alone must
        // not be read as failure. This holds even for 1x1, although a split edge is never shorter
        // than 8.
        EXPECT_EQ(Split(source, &success), nullptr);
        EXPECT_TRUE(success);
        // The success pointer is optional.
        EXPECT_EQ(Split(source, nullptr), nullptr);
        BitmapManagerDefault::instance.Unload(source);
    }
}

TEST_F(BitmapSplitterTest, PiecesMatchTheDocumentedLayouts)
{
    struct Piece
    {
        int x;
        int y;
        int width;
        int height;
        int contentWidth;
        int contentHeight;
    };
    struct Case
    {
        int width;
        int height;
        std::vector<Piece> pieces;
    };
    // Pieces are listed row by row. In the 2000 wide case the last one starts at 1024 + 512 + 256
    // = 1792, leaving 208 content columns in a width of 256.
    const Case cases[] = {
        {100, 60, {{0, 0, 128, 64, 100, 60}}},
        {200, 200, {{0, 0, 256, 256, 200, 200}}},
        {300,
         300,
         {{0, 0, 256, 256, 256, 256},
          {256, 0, 64, 256, 44, 256},
          {0, 256, 256, 64, 256, 44},
          {256, 256, 64, 64, 44, 44}}},
        {1024, 768, {{0, 0, 1024, 512, 1024, 512}, {0, 512, 1024, 256, 1024, 256}}},
        {2000,
         100,
         {{0, 0, 1024, 128, 1024, 100},
          {1024, 0, 512, 128, 512, 100},
          {1536, 0, 256, 128, 256, 100},
          {1792, 0, 256, 128, 208, 100}}},
        {257, 10, {{0, 0, 256, 16, 256, 10}, {256, 0, 8, 16, 1, 10}}},
    };
    for (const Case& c : cases)
    {
        Bitmap* source = Source(c.width, c.height, Bitmap::RGBA8);
        bool success = false;
        BitmapSplitterSegmentTable* table = Split(source, &success);
        // Stops the test before the table is dereferenced.
        ASSERT_NE(table, nullptr) << c.width << "x" << c.height;
        EXPECT_TRUE(success);
        ASSERT_EQ(table->SizeGet(), static_cast<int>(c.pieces.size())) << c.width << "x" << c.height;
        for (int i = 0; i < table->SizeGet(); ++i)
        {
            const BitmapSplitterSegment& segment = (*table)[i];
            const Piece& piece = c.pieces[i];
            EXPECT_EQ(segment.position, Point2<int>(piece.x, piece.y))
                << c.width << "x" << c.height << " #" << i;
            EXPECT_EQ(segment.bitmap->SizeGet(), Point2<int>(piece.width, piece.height));
            EXPECT_EQ(segment.region, Box2<int>(0, 0, piece.contentWidth, piece.contentHeight));
        }
        PiecesCheck(source, table, true);
        Release(table);
        BitmapManagerDefault::instance.Unload(source);
    }
}

TEST_F(BitmapSplitterTest, AnyPictureReassemblesFromItsPieces)
{
    struct Case
    {
        int width;
        int height;
        Bitmap::Format format;
    };
    // Covers content narrower than the smallest piece, one-pixel remainders and different pixel
    // sizes. 2049x1300 splits into widths 1024, 1024, 8 and heights 1024, 256, 32, so nine pieces.
    const Case cases[] = {{3, 5, Bitmap::RGB8},      {1025, 3, Bitmap::RGBA8},    {3, 1025, Bitmap::RGB8},
                          {999, 257, Bitmap::BGR8},  {2049, 1300, Bitmap::RGBA8}, {33, 700, Bitmap::BGRA8},
                          {100, 60, Bitmap::RGB565}, {1030, 20, Bitmap::LA8}};
    for (const Case& c : cases)
    {
        Bitmap* source = Source(c.width, c.height, c.format);
        BitmapSplitterSegmentTable* table = Split(source, nullptr);
        ASSERT_NE(table, nullptr);
        // Only the byte formats of 3 and 4 bytes get a repeated edge; others pad with zeros.
        bool duplicated = c.format == Bitmap::RGB8 || c.format == Bitmap::RGBA8 || c.format == Bitmap::BGR8 ||
                          c.format == Bitmap::BGRA8;
        PiecesCheck(source, table, duplicated);
        Release(table);
        BitmapManagerDefault::instance.Unload(source);
    }
}
} // namespace
