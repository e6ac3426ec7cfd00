/*
 * Turns a name into an image of textured segments and derives new images from existing ones. Load
 * first asks the counter for a shared image, then tries LoadOptimized and finally LoadFromBitmap,
 * and registers the result unless it is private. Both loaders give each segment a texture the
 * image owns, which the inherited Unload releases later. SubImageCreate borrows the source's
 * textures instead, and CloneCreate copies them. An ".img" payload is checked in full before
 * anything is built from it.
 */
#include "ImageManagerOpenGL.h"

#include "Bitmap.h"
#include "BitmapManagerDefault.h"
#include "BitmapSplitter.h"
#include "Debug.h"
#include "ImageOpenGL.h"
#include "LittleEndian.h"
#include "Platform/Screen.h"
#include "TextureManagerOpenGL.h"
#include "TextureOpenGL.h"
#include "UTF8.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace Velmora
{
namespace
{
const size_t IMAGE_PATH_SIZE = 260;
const size_t IMG_HEADER_SIZE = 8;
// Texture size at bytes 0 and 4, position at 8 and 12, region at 16 to 28, data size at 32; each
// field takes 4 bytes.
const size_t IMG_SEGMENT_HEADER_SIZE = 36;
const int SPLIT_SIZE_MINIMUM = 8;
const int SPLIT_SIZE_MAXIMUM = 1024;
const int SPLIT_PAD_LIMIT = 256;
// Segment positions beyond this are refused: single precision still counts pixels exactly there.
const float COORDINATE_MAX = 16777216.0f;

// Rounds up to a multiple of 4: 62 becomes 64, and 64 stays. The result can pass the payload's end
// by up to 3 bytes, which ImgSegmentRead tests for.
size_t AlignUp4(size_t offset)
{
    return (offset + 3) & ~static_cast<size_t>(3);
}

// One segment of an ".img" payload as read from its header.
struct ImgSegmentHeader
{
    Point2<int> textureSize;
    Point2<float> position;
    Box2<float> region;
    // Counted from the start of the payload, not of the segment.
    size_t pixelsOffset;
    // The announced size, which may exceed what the texture needs; the next segment is found from
    // it.
    size_t dataSize;
};

// Reads the segment header at offset; false when it or the pixels it announces do not lie inside
// the payload, its texture size is empty or larger than its data, its shown part leaves the
// texture or its position is not a finite picture coordinate.
bool ImgSegmentRead(const unsigned char* payload, size_t payloadSize, size_t offset, Bitmap::Format format,
                    ImgSegmentHeader* header)
{
    // The first test guards the subtraction, which is unsigned: a payload of 45 bytes and an
    // offset of 48 would wrap to a huge remainder.
    if (offset > payloadSize || payloadSize - offset < IMG_SEGMENT_HEADER_SIZE)
    {
        return false;
    }
    const unsigned char* bytes = payload + offset;
    uint32_t width = LittleEndian32Get(bytes);
    uint32_t height = LittleEndian32Get(bytes + 4);
    uint32_t dataSize = LittleEndian32Get(bytes + 32);
    // Both sizes are cast to int below, so larger values would turn negative.
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX)
    {
        return false;
    }
    size_t pixelsOffset = offset + IMG_SEGMENT_HEADER_SIZE;
    // Compared with the bytes left instead of adding dataSize to the offset, a sum that could wrap
    // where size_t has 32 bits.
    if (dataSize > payloadSize - pixelsOffset)
    {
        return false;
    }
    Point2<int> size(static_cast<int>(width), static_cast<int>(height));
    size_t pixelBytes = Bitmap::DataSizeGet(size, format);
    if (pixelBytes == 0 || pixelBytes > dataSize)
    {
        return false;
    }
    // These floats come straight from the file and may be NaN or infinite. The condition below is
    // a negated conjunction because comparisons with NaN are false, so such a value leads to
    // refusal.
    Point2<float> position(LittleEndianFloatGet(bytes + 8), LittleEndianFloatGet(bytes + 12));
    Box2<float> region(LittleEndianFloatGet(bytes + 16), LittleEndianFloatGet(bytes + 20),
                       LittleEndianFloatGet(bytes + 24), LittleEndianFloatGet(bytes + 28));
    // The shown part lies inside the texture, and the segment somewhere a picture can be.
    if (!(std::fabs(position.x) <= COORDINATE_MAX && std::fabs(position.y) <= COORDINATE_MAX &&
          region.x >= 0.0f && region.y >= 0.0f && region.width >= 0.0f && region.height >= 0.0f &&
          region.x + region.width <= static_cast<float>(width) &&
          region.y + region.height <= static_cast<float>(height)))
    {
        return false;
    }
    // The header is filled only after every check has passed; on false it is left as it was.
    header->textureSize = size;
    header->position = position;
    header->region = region;
    header->pixelsOffset = pixelsOffset;
    header->dataSize = dataSize;
    return true;
}

// A texture of its own for a bitmap; the bitmap stays with the texture even when its format
// cannot be uploaded.
TextureOpenGL* SegmentTextureCreate(Bitmap* bitmap, HeapID heap)
{
    TextureOpenGL* texture = Screen::instance.TextureCreate(heap);
    if (!texture)
    {
        // The bitmap is not attached yet, so releasing it stays with the caller.
        return nullptr;
    }
    texture->Init(heap);
    if (!texture->BitmapSet(bitmap))
    {
        texture->bitmap = bitmap;
    }
    return texture;
}
} // namespace

ImageManagerOpenGL ImageManagerOpenGL::instance;

bool ImageManagerOpenGL::PayloadCheck(const void* payloadData, size_t payloadSize)
{
    const unsigned char* payload = static_cast<const unsigned char*>(payloadData);
    if (!payload)
    {
        return false;
    }
    if (payloadSize < IMG_HEADER_SIZE)
    {
        return false;
    }
    // As a signed number, a count above INT32_MAX turns negative and fails the test below. A
    // merely exaggerated count ends the loop early, since every segment uses up at least its 36
    // header bytes.
    int32_t segmentCount = static_cast<int32_t>(LittleEndian32Get(payload));
    uint32_t format = LittleEndian32Get(payload + 4);
    if (segmentCount < 1 || format >= Bitmap::FORMAT_COUNT)
    {
        return false;
    }
    size_t offset = IMG_HEADER_SIZE;
    for (int32_t i = 0; i < segmentCount; ++i)
    {
        ImgSegmentHeader header;
        if (!ImgSegmentRead(payload, payloadSize, AlignUp4(offset), static_cast<Bitmap::Format>(format),
                            &header))
        {
            return false;
        }
        // The first segment header is at 8 and its pixels at 44. With 18 bytes of data the offset
        // becomes 62, and the next header is read at 64.
        offset = header.pixelsOffset + header.dataSize;
    }
    // Bytes after the last segment are accepted.
    return true;
}

ImageOpenGL* ImageManagerOpenGL::Load(const char* name, int flags, Allocator* allocator, HeapID heap,
                                      FileManager* fileManager, HeapID tempHeap)
{
    const bool privateImage = (flags & LOAD_FLAG_PRIVATE) != 0;
    if (!privateImage)
    {
        // A hit takes one more reference, which the caller gives back with Unload.
        ImageOpenGL* image = static_cast<ImageOpenGL*>(counter.Increment(name, fileManager));
        if (image)
        {
            return image;
        }
    }
    // A picture every sprite or level loads again warns of its faults once a run.
    WarningOnceScope once(name);
    if (!allocator)
    {
        // Shared images keep their pixels only until the upload.
        allocator = privateImage ? theAllocatorBitmapData : theAllocatorHeaps[tempHeap];
    }
    // A missing or refused ".img" is not an error yet, as the PNG picture gets its turn next.
    ImageOpenGL* image = LoadOptimized(name, allocator, heap, fileManager, tempHeap);
    if (!image)
    {
        image = LoadFromBitmap(name, flags, allocator, heap, fileManager, tempHeap);
    }
    if (!image)
    {
        // Nothing has been registered, so the next Load of this name tries the files again.
        WarningPrintf("ImageManagerOpenGL::Load -- Unable to load image: %s\n", name);
        return nullptr;
    }
    // Left out of the counter, so Unload destroys it at the first call.
    if (privateImage)
    {
        return image;
    }
    // This has to follow the texture creation in the loaders, which needs the pixels. Without
    // pixels an image cannot be cloned, so load one privately if it is to be the source of
    // CloneCreate.
    image->UnnecessaryBitmapDataDeallocate();
    counter.Add(name, fileManager, image, nullptr);
    return image;
}

ImageOpenGL* ImageManagerOpenGL::LoadOptimized(const char* name, Allocator* allocator, HeapID heap,
                                               FileManager* fileManager, HeapID tempHeap)
{
    char path[IMAGE_PATH_SIZE];
    // A name that does not make a path in the buffer is treated as having no ".img".
    if (!UTF8Snprintf(path, sizeof(path), "%s.img", name))
    {
        return nullptr;
    }
    size_t payloadSize = 0;
    unsigned char* payload =
        static_cast<unsigned char*>(TextureManagerOpenGL::instance.LoadOptimizedDataHelper(
            path, allocator, fileManager, tempHeap, &payloadSize));
    if (!payload)
    {
        return nullptr;
    }
    // Checking every segment before the image exists means there is no half-built image to undo.
    // The payload goes back to the allocator that loaded it, which must not be null here; Load has
    // already replaced a null one.
    if (!PayloadCheck(payload, payloadSize))
    {
        allocator->Deallocate(payload);
        return nullptr;
    }
    int segmentCount = static_cast<int>(LittleEndian32Get(payload));
    Bitmap::Format format = static_cast<Bitmap::Format>(LittleEndian32Get(payload + 4));
    ImageOpenGL* image = Screen::instance.ImageCreate(heap);
    QUIB_ASSERT(image);
    // The image is handed the payload together with its allocator, because the bitmaps below are
    // given pointers into that block. It must therefore not be deallocated at the end of this
    // method.
    image->Init(payload, allocator, segmentCount, heap);
    size_t offset = IMG_HEADER_SIZE;
    for (int i = 0; i < segmentCount; ++i)
    {
        ImgSegmentHeader header;
        // The result can be ignored: PayloadCheck has read the same headers at the same offsets.
        // Keep the two loops in step when changing how the offset advances.
        ImgSegmentRead(payload, payloadSize, AlignUp4(offset), format, &header);
        Bitmap* bitmap = BitmapManagerDefault::instance.BitmapCreate(format, heap);
        QUIB_ASSERT(bitmap);
        bitmap->DataSet(payload + header.pixelsOffset, header.textureSize, format);
        TextureOpenGL* texture = SegmentTextureCreate(bitmap, heap);
        QUIB_ASSERT(texture);
        ImageSegment segment = {texture, header.region, header.position, true};
        image->SegmentSet(&segment, i);
        offset = header.pixelsOffset + header.dataSize;
    }
    return image;
}

ImageOpenGL* ImageManagerOpenGL::LoadFromBitmap(const char* name, int flags, Allocator* allocator,
                                                HeapID heap, FileManager* fileManager, HeapID tempHeap)
{
    // A missing picture returns quietly and leaves the warning to Load.
    if (!BitmapManagerDefault::instance.ExistsCheck(name, fileManager))
    {
        return nullptr;
    }
    Bitmap* bitmap = BitmapManagerDefault::instance.Load(name, allocator, heap, fileManager, tempHeap);
    if (!bitmap)
    {
        return nullptr;
    }
    // Done before the split, so that the pieces are cut from pre-multiplied pixels.
    bitmap->PreMultiplyAlpha();
    ImageOpenGL* image = Screen::instance.ImageCreate(heap);
    if (!image)
    {
        BitmapManagerDefault::instance.Unload(bitmap);
        return nullptr;
    }
    bool success = false;
    // There are three outcomes: a table of pieces, null with success set when the bitmap can serve
    // whole, and null without success on failure. LOAD_FLAG_ONE_TEXTURE raises the padding limit
    // from 256 to 1024, so a picture 600 pixels wide may be padded instead of split.
    BitmapSplitterSegmentTable* pieces = BitmapSplitter::instance.Split(
        bitmap, &success, SPLIT_SIZE_MINIMUM, SPLIT_SIZE_MAXIMUM,
        (flags & LOAD_FLAG_ONE_TEXTURE) ? SPLIT_SIZE_MAXIMUM : SPLIT_PAD_LIMIT, allocator, heap, tempHeap);
    if (pieces)
    {
        // The pieces have bitmaps of their own, so the source must not be used beyond this point
        // in the branch.
        BitmapManagerDefault::instance.Unload(bitmap);
        const int count = pieces->SizeGet();
        image->Init(nullptr, nullptr, count, heap);
        for (int i = 0; i < count; ++i)
        {
            const BitmapSplitterSegment& piece = (*pieces)[i];
            TextureOpenGL* texture = SegmentTextureCreate(piece.bitmap, heap);
            if (!texture)
            {
                // Only bitmaps without a texture are unloaded here. If piece 2 of 5 fails, that
                // means 2, 3 and 4; pieces 0 and 1 already belong to textures in the image.
                for (int j = i; j < count; ++j)
                {
                    BitmapManagerDefault::instance.Unload((*pieces)[j].bitmap);
                }
                pieces->Deinit();
                delete pieces;
                // The image is not registered, so this destroys it at once, skipping the segments
                // whose texture is still null.
                Unload(image);
                return nullptr;
            }
            ImageSegment segment = {
                texture,
                Box2<float>(static_cast<float>(piece.region.x), static_cast<float>(piece.region.y),
                            static_cast<float>(piece.region.width), static_cast<float>(piece.region.height)),
                Point2<float>(static_cast<float>(piece.position.x), static_cast<float>(piece.position.y)),
                true};
            image->SegmentSet(&segment, i);
        }
        // Only the table goes; the bitmaps live on with their textures.
        pieces->Deinit();
        delete pieces;
        return image;
    }
    if (!success)
    {
        // Init has not run yet, so there are no segments to release and a plain delete is enough.
        delete image;
        BitmapManagerDefault::instance.Unload(bitmap);
        return nullptr;
    }
    TextureOpenGL* texture = SegmentTextureCreate(bitmap, heap);
    if (!texture)
    {
        delete image;
        BitmapManagerDefault::instance.Unload(bitmap);
        return nullptr;
    }
    // Init waits until the texture exists, which keeps the failure paths above to a plain delete.
    image->Init(nullptr, nullptr, 1, heap);
    ImageSegment segment = {texture,
                            Box2<float>(0.0f, 0.0f, static_cast<float>(bitmap->WidthGet()),
                                        static_cast<float>(bitmap->HeightGet())),
                            Point2<float>(0.0f, 0.0f), true};
    image->SegmentSet(&segment, 0);
    return image;
}

ImageOpenGL* ImageManagerOpenGL::SubImageCreate(ImageOpenGL* sourceImage, const Box2<float>& box,
                                                const Point2<float>& position, HeapID heap)
{
    QUIB_ASSERT(sourceImage);
    // Two passes: Init needs the exact number of segments, so the overlaps are counted first. The
    // second pass repeats the same test, so index ends equal to overlapping.
    int overlapping = 0;
    for (int i = 0; i < sourceImage->segmentCount; ++i)
    {
        const ImageSegment& segment = sourceImage->segments[i];
        QUIB_ASSERT(segment.texture);
        float x0, y0, x1, y1;
        if (ImageSegmentOverlapGet(segment, box, &x0, &y0, &x1, &y1))
        {
            ++overlapping;
        }
    }
    if (overlapping == 0)
    {
        return nullptr;
    }
    ImageOpenGL* image = Screen::instance.ImageCreate(heap);
    if (!image)
    {
        return nullptr;
    }
    image->Init(nullptr, nullptr, overlapping, heap);
    int index = 0;
    for (int i = 0; i < sourceImage->segmentCount; ++i)
    {
        const ImageSegment& segment = sourceImage->segments[i];
        float x0, y0, x1, y1;
        if (!ImageSegmentOverlapGet(segment, box, &x0, &y0, &x1, &y1))
        {
            continue;
        }
        // The region moves by as much as was clipped off. For a segment at x 100 with region.x 0
        // and width 64, a box from 120 to 150 gives region.x 20 and width 30; with position.x -120
        // the part lands at 0. The final false marks the texture as borrowed, so destroying the
        // sub-image leaves it to the source.
        ImageSegment part = {segment.texture,
                             Box2<float>(segment.region.x + x0 - segment.position.x,
                                         segment.region.y + y0 - segment.position.y, x1 - x0, y1 - y0),
                             Point2<float>(x0 + position.x, y0 + position.y), false};
        image->SegmentSet(&part, index++);
    }
    return image;
}

ImageOpenGL* ImageManagerOpenGL::CloneCreate(ImageOpenGL* sourceImage, Allocator* dataAllocator, HeapID heap)
{
    QUIB_ASSERT(sourceImage);
    QUIB_ASSERT(dataAllocator);
    // All segments are checked before anything is created, so a source lacking pixels costs no
    // cleanup.
    for (int i = 0; i < sourceImage->segmentCount; ++i)
    {
        const TextureOpenGL* texture = sourceImage->segments[i].texture;
        if (!texture || !texture->bitmap || !texture->bitmap->DataGet())
        {
            return nullptr;
        }
    }
    ImageOpenGL* image = Screen::instance.ImageCreate(heap);
    if (!image)
    {
        return nullptr;
    }
    image->Init(nullptr, nullptr, sourceImage->segmentCount, heap);
    for (int i = 0; i < sourceImage->segmentCount; ++i)
    {
        const ImageSegment& segment = sourceImage->segments[i];
        TextureOpenGL* copy =
            TextureManagerOpenGL::instance.CloneCreate(segment.texture, theAllocatorBitmapData, HEAP_DEFAULT);
        if (!copy)
        {
            WarningPrintf("ImageManagerCommon::CloneCreate -- Unable to clone texture for segment %d.\n", i);
            // Releases the copies made so far; the remaining segments still have null textures and
            // are skipped.
            Unload(image);
            return nullptr;
        }
        // The copy belongs to the clone, which can therefore outlive its source.
        ImageSegment clone = {copy, segment.region, segment.position, true};
        image->SegmentSet(&clone, i);
    }
    return image;
}
} // namespace Velmora
