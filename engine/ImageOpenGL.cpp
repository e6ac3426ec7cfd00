#include <epoxy/gl.h>

#include "ImageOpenGL.h"

#include "Debug.h"
#include "Platform/Screen.h"
#include "OpenGLVersion.h"
#include "TextureOpenGL.h"

namespace Velmora
{
void ImageOpenGL::Init(void* _data, Allocator* allocator, int _segmentCount, HeapID heap)
{
    ImageCommon::Init(_segmentCount, heap);
    data = _data;
    dataAllocator = allocator;
}

void ImageOpenGL::DataRelease()
{
    if (data && dataAllocator)
    {
        dataAllocator->Deallocate(data);
    }
    data = nullptr;
    dataAllocator = nullptr;
}

void ImageOpenGL::Deinit()
{
    ImageCommon::Deinit();
    DataRelease();
}

void ImageOpenGL::UnnecessaryBitmapDataDeallocate()
{
    ImageCommon::UnnecessaryBitmapDataDeallocate();
    DataRelease();
}

void ImageOpenGL::TextureParametersApply()
{
    if (OpenGLVersion12Check())
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    else
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
}

void ImageOpenGL::DrawPrepare(const ColorRGBA8& colour)
{
    QUIB_ASSERT(segments);
    Screen& screen = Screen::instance;
    screen.ModelViewMatrixFlush(false);
    screen.TexturingEnabledSet(true, false);
    screen.ColorPreMultiplyAlphaSet(colour, false);
    screen.VertexAttributesEnabledSet(3);
}

void ImageOpenGL::QuadDraw(const ImageSegment& segment, float left, float top, float width, float height,
                           float u, float v, float depth)
{
    const float textureWidth = static_cast<float>(segment.texture->WidthGet());
    const float textureHeight = static_cast<float>(segment.texture->HeightGet());
    const float right = left + width;
    const float bottom = top + height;
    const float u0 = u / textureWidth;
    const float u1 = (u + width) / textureWidth;
    const float v0 = v / textureHeight;
    const float v1 = (v + height) / textureHeight;
    const float vertices[20] = {left,  top, depth, u0, v0, left,  bottom, depth, u0, v1,
                                right, top, depth, u1, v0, right, bottom, depth, u1, v1};
    glBindTexture(GL_TEXTURE_2D, segment.texture->textureID);
    TextureParametersApply();
    Screen& screen = Screen::instance;
    glVertexAttribPointer(screen.VertexAttributePositionLocationGet(), 3, GL_FLOAT, GL_FALSE,
                          5 * sizeof(float), vertices);
    glVertexAttribPointer(screen.VertexAttributeTexCoord0LocationGet(), 2, GL_FLOAT, GL_FALSE,
                          5 * sizeof(float), vertices + 3);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    screen.polygonCount += 2;
}

void ImageOpenGL::Draw(const Point2<float>& position, const ColorRGBA8& colour, float depth)
{
    DrawPrepare(colour);
    for (int i = 0; i < segmentCount; ++i)
    {
        const ImageSegment& segment = segments[i];
        QUIB_ASSERT(segment.texture);
        QuadDraw(segment, position.x + segment.position.x, position.y + segment.position.y,
                 segment.region.width, segment.region.height, segment.region.x, segment.region.y, depth);
    }
}

void ImageOpenGL::Draw(const Box2<float>& clip, const Point2<float>& position, const ColorRGBA8& colour,
                       float depth)
{
    DrawPrepare(colour);
    for (int i = 0; i < segmentCount; ++i)
    {
        const ImageSegment& segment = segments[i];
        float x0, y0, x1, y1;
        if (!ImageSegmentOverlapGet(segment, clip, &x0, &y0, &x1, &y1))
        {
            continue;
        }
        QUIB_ASSERT(segment.texture);
        QuadDraw(segment, position.x + x0 - clip.x, position.y + y0 - clip.y, x1 - x0, y1 - y0,
                 segment.region.x + x0 - segment.position.x, segment.region.y + y0 - segment.position.y,
                 depth);
    }
}
} // namespace Velmora
