#pragma once
// One piece of an image: a texture, the part of it that is shown (in texture pixels) and where
// that part's top-left corner lies in the image. Image point (x, y) inside the segment shows
// texture pixel (region.x + x - position.x, region.y + y - position.y). Plain value.

#include "Box2.h"
#include "Point2.h"

namespace Velmora
{
class TextureOpenGL;

struct ImageSegment
{
    TextureOpenGL* texture;
    Box2<float> region;
    Point2<float> position;
    // The image releases the texture when it is destroyed.
    bool textureOwned;
};
} // namespace Velmora
