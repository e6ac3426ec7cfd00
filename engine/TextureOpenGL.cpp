/*
 * Owns one OpenGL texture name and moves bitmap pixels into it. Init must come first, since
 * BitmapSet and BitmapUpdate work on the name it generates. Both take the upload parameters from
 * ParametersGet, send the pixels and then report opacity and coverage to the screen; BitmapSet
 * also creates the storage that BitmapUpdate later overwrites. The texture frees its data block
 * but only points at its bitmap, whose release is left to the manager.
 */
#include <epoxy/gl.h>

#include "TextureOpenGL.h"

#include "Debug.h"
#include "Platform/Screen.h"
#include "OpenGLVersion.h"

#include <cstddef>
#include <cstdint>

namespace Velmora
{
namespace
{
// Whether the byte at offset of every pixel of stride bytes is 255.
bool BytesAllFullCheck(const uint8_t* bytes, size_t pixels, size_t stride, size_t offset)
{
    // For RGBA8, with stride 4 and offset 3, this reads bytes 3, 7, 11 and so on. It stops at the
    // first byte that is not full, and zero pixels count as full.
    for (size_t i = 0; i < pixels; ++i)
    {
        if (bytes[i * stride + offset] != 0xFF)
        {
            return false;
        }
    }
    return true;
}
} // namespace

bool TextureOpenGL::Init(HeapID)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    textureID = name;
    QUIB_ASSERT(textureID);
    return true;
}

bool TextureOpenGL::Init(void* _data, Allocator* allocator, HeapID heap)
{
    Init(heap);
    data = _data;
    dataAllocator = allocator;
    return true;
}

void TextureOpenGL::DataRelease()
{
    // A block without an allocator is only forgotten, not freed. Clearing both fields makes a
    // second call harmless, as when Deinit follows UnnecessaryBitmapDataDeallocate.
    if (data && dataAllocator)
    {
        dataAllocator->Deallocate(data);
    }
    data = nullptr;
    dataAllocator = nullptr;
}

void TextureOpenGL::Deinit()
{
    if (textureID)
    {
        // The screen is told before the name is deleted, because OpenGL may hand the same number
        // out again for another texture.
        Screen::instance.TextureRelease(textureID);
        GLuint name = textureID;
        glDeleteTextures(1, &name);
        textureID = 0;
    }
    DataRelease();
}

bool TextureOpenGL::ParametersGet(Bitmap::Format format, int* internalFormat, unsigned* pixelFormat,
                                  unsigned* pixelType)
{
    GLint internal;
    GLenum pixels;
    GLenum type;
    switch (format)
    {
        case Bitmap::RGB8:
        case Bitmap::BGR8:
            internal = GL_RGB;
            pixels = GL_RGB;
            type = GL_UNSIGNED_BYTE;
            break;
        case Bitmap::RGBA8:
        case Bitmap::BGRA8:
            internal = GL_RGBA;
            pixels = GL_RGBA;
            type = GL_UNSIGNED_BYTE;
            break;
        case Bitmap::RGBA4:
            // The packed 16-bit pixel types came with OpenGL 1.2, so older contexts refuse this
            // format and RGB565.
            if (!OpenGLVersion12Check())
            {
                return false;
            }
            internal = GL_RGBA;
            pixels = GL_RGBA;
            type = GL_UNSIGNED_SHORT_4_4_4_4;
            break;
        case Bitmap::RGB565:
            if (!OpenGLVersion12Check())
            {
                return false;
            }
            internal = GL_RGB;
            pixels = GL_RGB;
            type = GL_UNSIGNED_SHORT_5_6_5;
            break;
        case Bitmap::LA8:
            internal = GL_LUMINANCE_ALPHA;
            pixels = GL_LUMINANCE_ALPHA;
            type = GL_UNSIGNED_BYTE;
            break;
        default:
            return false;
    }
    *internalFormat = internal;
    *pixelFormat = pixels;
    *pixelType = type;
    return true;
}

bool TextureOpenGL::OpaqueCheck(const Bitmap* bitmap)
{
    const size_t pixels = static_cast<size_t>(bitmap->WidthGet()) * static_cast<size_t>(bitmap->HeightGet());
    const uint8_t* bytes = static_cast<const uint8_t*>(bitmap->DataGet());
    switch (bitmap->FormatGet())
    {
        case Bitmap::RGB8:
        case Bitmap::BGR8:
        case Bitmap::RGB565:
            return true;
        case Bitmap::RGBA8:
        case Bitmap::BGRA8:
            return BytesAllFullCheck(bytes, pixels, 4, 3);
        case Bitmap::LA8:
            return BytesAllFullCheck(bytes, pixels, 2, 1);
        case Bitmap::RGBA4:
        {
            const uint16_t* words = static_cast<const uint16_t*>(bitmap->DataGet());
            for (size_t i = 0; i < pixels; ++i)
            {
                // Alpha sits in the low four bits: 0x123F is opaque, 0x12F0 is not.
                if ((words[i] & 0xF) != 0xF)
                {
                    return false;
                }
            }
            return true;
        }
        default:
            return false;
    }
}

bool TextureOpenGL::BitmapSet(Bitmap* _bitmap)
{
    QUIB_ASSERT(_bitmap);
    int internalFormat;
    unsigned pixelFormat;
    unsigned pixelType;
    // Asked before anything is changed, so a refused format leaves the texture, its bitmap and the
    // screen's state as they were.
    if (!ParametersGet(_bitmap->FormatGet(), &internalFormat, &pixelFormat, &pixelType))
    {
        return false;
    }
    Screen& screen = Screen::instance;
    screen.TextureRelease(textureID);
    screen.TextureBind(textureID);
    // Rows are packed without padding. With OpenGL's default alignment of 4, a 3 pixel wide RGB8
    // row of 9 bytes would be read as 12 and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, _bitmap->WidthGet(), _bitmap->HeightGet(), 0, pixelFormat,
                 pixelType, _bitmap->DataGet());
    SamplingApply();
    screen.TextureOpaqueSet(textureID, OpaqueCheck(_bitmap));
    screen.TextureCoverageSet(textureID, _bitmap);
    // Only the pointer is replaced; an earlier bitmap is not freed here.
    bitmap = _bitmap;
    return true;
}

bool TextureOpenGL::BitmapUpdate()
{
    QUIB_ASSERT(bitmap);
    int internalFormat;
    unsigned pixelFormat;
    unsigned pixelType;
    if (!ParametersGet(bitmap->FormatGet(), &internalFormat, &pixelFormat, &pixelType))
    {
        return false;
    }
    Screen& screen = Screen::instance;
    screen.TextureRelease(textureID);
    screen.TexturingEnabledSet(true, false);
    screen.TextureBind(textureID);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Writes into the storage BitmapSet made and cannot resize it, so the bitmap must still have
    // the size it was set with. A bitmap of another size has to go through BitmapSet.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap->WidthGet(), bitmap->HeightGet(), pixelFormat, pixelType,
                    bitmap->DataGet());
    screen.TextureOpaqueSet(textureID, OpaqueCheck(bitmap));
    screen.TextureCoverageSet(textureID, bitmap);
    return true;
}

void TextureOpenGL::SamplingApply()
{
    // GL_CLAMP_TO_EDGE needs OpenGL 1.2. Plain GL_CLAMP with linear filtering would blend the
    // border colour into the edges, hence nearest there. The minifying filter must be set in
    // either case: its default expects mipmaps, and with level 0 alone the texture would be
    // incomplete.
    const bool modern = OpenGLVersion12Check();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, modern ? GL_CLAMP_TO_EDGE : GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, modern ? GL_CLAMP_TO_EDGE : GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, modern ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, modern ? GL_LINEAR : GL_NEAREST);
}

void TextureOpenGL::UnnecessaryBitmapDataDeallocate()
{
    // The bitmap lets go of its pixels first, since they may lie inside the block that DataRelease
    // frees.
    TextureCommon::UnnecessaryBitmapDataDeallocate();
    DataRelease();
}
} // namespace Velmora
