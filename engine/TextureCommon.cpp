/*
 * Forwards size queries to the bitmap, which must exist for them; releasing the pixels does
 * nothing when there is no bitmap.
 */
#include "TextureCommon.h"

#include "Bitmap.h"
#include "Debug.h"

namespace Velmora
{
int TextureCommon::WidthGet() const
{
    QUIB_ASSERT(bitmap);
    return bitmap->WidthGet();
}

int TextureCommon::HeightGet() const
{
    QUIB_ASSERT(bitmap);
    return bitmap->HeightGet();
}

Point2<int> TextureCommon::SizeGet() const
{
    QUIB_ASSERT(bitmap);
    return bitmap->SizeGet();
}

void TextureCommon::UnnecessaryBitmapDataDeallocate()
{
    if (bitmap)
    {
        bitmap->Deallocate();
    }
}
} // namespace Velmora
