#pragma once
// The platform-neutral part of a texture: the bitmap it was made from and the device's name for
// it. Main thread only.

#include "Point2.h"

namespace Velmora
{
class Bitmap;

class TextureCommon
{
public:
    TextureCommon() {}
    TextureCommon(const TextureCommon&) = delete;
    TextureCommon& operator=(const TextureCommon&) = delete;

    // The bitmap's size; a texture without a bitmap is an assertion. They still answer once the
    // pixels are released.
    int WidthGet() const;
    int HeightGet() const;
    Point2<int> SizeGet() const;
    // The OpenGL texture name; 0 when there is none.
    unsigned TextureIDGet() const { return textureID; }
    // Releases the bitmap's pixels; its size and format stay.
    void UnnecessaryBitmapDataDeallocate();

    // Owned; after a managed load it keeps size and format but no pixels.
    Bitmap* bitmap = nullptr;
    unsigned textureID = 0;
};
} // namespace Velmora
