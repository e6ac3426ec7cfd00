/*
 * Ends the life of images: Unload gives up one reference and destroys the image when none is left
 * or it was never registered, while Deinit forces this for everything still in the counter.
 */
#include "ImageManagerCommon.h"

#include "Debug.h"
#include "ImageOpenGL.h"
#include "TextureManagerOpenGL.h"

namespace Velmora
{
void ImageManagerCommon::Init(HeapID heap)
{
    counter.Init(heap);
}

void ImageManagerCommon::Deinit()
{
    while (counter.SizeGet() > 0)
    {
        // Fetched first, because the entry is gone once the count runs out.
        void* data = counter.LastGet().Value()->data;
        // Decrement until the counter hands the image back; it is then no longer registered.
        while (!counter.Decrement(data))
        {
        }
        Unload(static_cast<ImageOpenGL*>(data));
    }
    counter.Deinit();
}

void ImageManagerCommon::Unload(ImageOpenGL* image)
{
    QUIB_ASSERT(image);
    if (counter.Get(image, nullptr) && !counter.Decrement(image))
    {
        return;
    }
    ImageDestroy(image);
}

void ImageManagerCommon::ImageDestroy(ImageOpenGL* image)
{
    for (int i = 0; i < image->segmentCount; ++i)
    {
        ImageSegment& segment = image->segments[i];
        if (segment.textureOwned && segment.texture)
        {
            TextureManagerOpenGL::instance.Unload(segment.texture);
            segment.texture = nullptr;
        }
    }
    // Textures are released above, while the segment array can still be walked.
    image->Deinit();
    delete image;
}
} // namespace Velmora
