#include <epoxy/gl.h>

#include "TextureOpenGL.h"

#include "Debug.h"
#include "Platform/Screen.h"
#include "OpenGLVersion.h"

namespace Velmora
{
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

bool TextureOpenGL::BitmapSet(Bitmap* _bitmap)
{
    QUIB_ASSERT(_bitmap);
    int internalFormat;
    unsigned pixelFormat;
    unsigned pixelType;
    if (!ParametersGet(_bitmap->FormatGet(), &internalFormat, &pixelFormat, &pixelType))
    {
        return false;
    }
    Screen& screen = Screen::instance;
    screen.TextureRelease(textureID);
    screen.TextureBind(textureID);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, _bitmap->WidthGet(), _bitmap->HeightGet(), 0, pixelFormat,
                 pixelType, _bitmap->DataGet());
    SamplingApply();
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
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap->WidthGet(), bitmap->HeightGet(), pixelFormat, pixelType,
                    bitmap->DataGet());
    return true;
}

void TextureOpenGL::SamplingApply()
{
    const bool modern = OpenGLVersion12Check();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, modern ? GL_CLAMP_TO_EDGE : GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, modern ? GL_CLAMP_TO_EDGE : GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, modern ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, modern ? GL_LINEAR : GL_NEAREST);
}

void TextureOpenGL::UnnecessaryBitmapDataDeallocate()
{
    TextureCommon::UnnecessaryBitmapDataDeallocate();
    DataRelease();
}
} // namespace Velmora
