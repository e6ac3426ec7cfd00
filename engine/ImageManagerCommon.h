#pragma once
// The registry of images loaded by name, shared and counted per (name, file manager).
// Main thread only.

#include "FileReferenceCounter.h"
#include "HeapID.h"

namespace Velmora
{
class ImageOpenGL;

class ImageManagerCommon
{
public:
    ImageManagerCommon() {}
    virtual ~ImageManagerCommon() {}

    void Init(HeapID heap);
    // Destroys every shared image whatever its count, then empties the registry.
    virtual void Deinit();
    // Releases one reference of a shared image, destroying it with the last; private images,
    // sub-images and clones are destroyed at once. Owned segment textures are released too.
    // Asserts image.
    void Unload(ImageOpenGL* image);

    FileReferenceCounter counter;

protected:
    // Releases the owned textures, then de-initialises and destroys the image.
    void ImageDestroy(ImageOpenGL* image);
};
} // namespace Velmora
