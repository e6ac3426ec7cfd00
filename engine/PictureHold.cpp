/*
 * Begin collects a pointer to every counted picture while raising its count, and End walks the
 * same two tables to unload each once.
 */
#include "PictureHold.h"

#include "ImageManagerOpenGL.h"
#include "ImageOpenGL.h"
#include "TextureManagerOpenGL.h"
#include "TextureOpenGL.h"

namespace Velmora
{
void PictureHold::Begin()
{
    if (holding)
    {
        return;
    }
    holding = true;
    // Set on each Begin, before AllIncrement fills the tables that the previous End deinitialised.
    images.allocator = theAllocatorDefault;
    textures.allocator = theAllocatorDefault;
    ImageManagerOpenGL::instance.counter.AllIncrement(&images);
    TextureManagerOpenGL::instance.counter.AllIncrement(&textures);
}

void PictureHold::End()
{
    if (!holding)
    {
        return;
    }
    // Cleared before the unloading, so an End reached from within it returns at once.
    holding = false;
    for (int i = 0; i < images.SizeGet(); ++i)
    {
        ImageManagerOpenGL::instance.Unload(static_cast<ImageOpenGL*>(images[i]));
    }
    for (int i = 0; i < textures.SizeGet(); ++i)
    {
        TextureManagerOpenGL::instance.Unload(static_cast<TextureOpenGL*>(textures[i]));
    }
    images.Deinit();
    textures.Deinit();
}
} // namespace Velmora
