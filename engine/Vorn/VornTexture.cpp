#include "Vorn/VornTexture.h"

#include "BitmapManagerDefault.h"
#include "Debug.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "SpriteAnimation.h"
#include "TextureManagerOpenGL.h"
#include "TextureOpenGL.h"
#include "UTF8.h"
#include "Vorn/VornManagerOpenGL.h"
#include "WholeNumber.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace Velmora
{
namespace
{
const int FILE_NAME_SIZE = 256;

int PlayTypeRead(JSONValue* value)
{
    const char* text = *value;
    if (!text)
    {
        return VornTexture::PLAY_TYPE_LOOP;
    }
    if (!strcmp(text, "OneShot"))
    {
        return VornTexture::PLAY_TYPE_ONE_SHOT;
    }
    if (!strcmp(text, "PingPongLoop"))
    {
        return VornTexture::PLAY_TYPE_PING_PONG_LOOP;
    }
    return VornTexture::PLAY_TYPE_LOOP;
}

// The frame duration as it converts; one that reads as 0 is raised to 1 ms (the frames divide
// the time), with a warning that quotes the key.
unsigned DurationRead(const char* texture, const char* key, const JSONValue* value, unsigned milliseconds)
{
    if (milliseconds > 0)
    {
        return milliseconds;
    }
    char text[JSONValue::NUMBER_TEXT_SIZE];
    value->NumberTextGet(text);
    WarningPrintf("Texture \"%s\": %s %s read as a frame duration of 1 ms\n", texture, key, text);
    return 1u;
}
} // namespace

unsigned VornTexture::FrameMillisecondsGet(JSONValue* description)
{
    const JSONValue* duration = description->Get("FrameDuration");
    const JSONValue* rate = description->Get("FrameRate");
    if (duration->_valueType == JSONValue::TYPE_NUMBER)
    {
        return WholeNumber::UnsignedRead(duration, "FrameDuration");
    }
    if (rate->_valueType == JSONValue::TYPE_NUMBER)
    {
        // Integer division of whole frames per second.
        const int perSecond = WholeNumber::IntRead(rate, "FrameRate");
        return perSecond >= 1 ? static_cast<unsigned>(1000 / perSecond) : 0u;
    }
    return 1u;
}

void VornTexture::Init(JSONValue* texturesDocument, const char* textureName)
{
    frames.allocator = theAllocatorDefault;
    name = StringClone(textureName);
    JSONValue* description =
        texturesDocument && textureName ? texturesDocument->ElementGet(textureName) : nullptr;
    if (!description)
    {
        WarningPrintf("Texture \"%s\" not found!", textureName ? textureName : "");
        frameCount = 0;
        return;
    }
    const char* file = *description;
    if (file)
    {
        frameCount = 1;
        FrameLoad(file);
        totalDuration = frameDuration;
        return;
    }
    DescriptionRead(description);
}

void VornTexture::DescriptionRead(JSONValue* description)
{
    playType = PlayTypeRead(description->Get("PlayType"));
    // Read as the file holds them; a warning quotes the key that gives the duration.
    JSONValue* duration = description->Get("FrameDuration");
    const bool durationGiven = duration->_valueType == JSONValue::TYPE_NUMBER;
    JSONValue* rate = description->Get("FrameRate");
    if (durationGiven || rate->_valueType == JSONValue::TYPE_NUMBER)
    {
        frameDuration = DurationRead(name, durationGiven ? "FrameDuration" : "FrameRate",
                                     durationGiven ? duration : rate, FrameMillisecondsGet(description));
    }
    JSONValue* count = description->Get("FrameCount");
    frameCount = SpriteAnimation::NumberedFrameCountRead(count);
    const char* file = *description->Get("Filename");
    char text[JSONValue::NUMBER_TEXT_SIZE];
    if (frameCount < 1)
    {
        count->NumberTextGet(text);
        WarningPrintf(
            "Texture \"%s\" has FrameCount %s, not a whole number of at least 1: it has no frames\n", name,
            text);
    }
    else if (!file)
    {
        WarningPrintf("Texture \"%s\" has no Filename: it has no frames\n", name);
    }
    else if (count->_valueType == JSONValue::TYPE_NUMBER &&
             count->numberValue > SpriteAnimation::FRAME_COUNT_MAX)
    {
        count->NumberTextGet(text);
        WarningPrintf("Texture \"%s\" has FrameCount %s, more than %i: it reads as %i\n", name, text,
                      SpriteAnimation::FRAME_COUNT_MAX, SpriteAnimation::FRAME_COUNT_MAX);
    }
    if (frameCount < 1 || !file)
    {
        frameCount = 0;
        return;
    }
    for (int i = 1; i <= frameCount; ++i)
    {
        char frameName[FILE_NAME_SIZE];
        if (UTF8Snprintf(frameName, sizeof(frameName), "%s/%03u", file, static_cast<unsigned>(i)))
        {
            FrameLoad(frameName);
        }
        else
        {
            frames.Add(nullptr);
        }
    }
    totalDuration = static_cast<uint64_t>(frameCount) * frameDuration;
}

TextureOpenGL* VornTexture::FrameTextureLoad(const char* file)
{
    TextureOpenGL* texture = TextureManagerOpenGL::instance.Load(file, 0, theAllocatorBitmapData,
                                                                 HEAP_DEFAULT, theFiles, HEAP_TEMP);
    if (texture)
    {
        VornManagerOpenGL::TextureParametersApply(texture);
    }
    return texture;
}

void VornTexture::FrameLoad(const char* file)
{
    frames.Add(FrameTextureLoad(file));
}

void VornTexture::FramesHold(JSONValue* texturesDocument, const char* textureName,
                             Table<TextureOpenGL*>* held)
{
    JSONValue* description =
        texturesDocument && textureName ? texturesDocument->ElementGet(textureName) : nullptr;
    if (!description || !theFiles)
    {
        return;
    }
    const char* single = *description;
    const char* file = single ? single : static_cast<const char*>(*description->Get("Filename"));
    JSONValue* count = description->Get("FrameCount");
    const int frameCount = single ? 1 : SpriteAnimation::NumberedFrameCountRead(count);
    // Names too long for a frame's are left to the texture to report.
    if (!file || strlen(file) + sizeof("/4294967295.tex") > FILE_NAME_SIZE)
    {
        return;
    }
    for (int i = 1; i <= frameCount; ++i)
    {
        char picture[FILE_NAME_SIZE];
        char optimized[FILE_NAME_SIZE + sizeof(".tex")];
        if (single)
        {
            snprintf(picture, sizeof(picture), "%s", file);
        }
        else
        {
            snprintf(picture, sizeof(picture), "%s/%03u", file, static_cast<unsigned>(i));
        }
        snprintf(optimized, sizeof(optimized), "%s.tex", picture);
        const bool there = BitmapManagerDefault::instance.ExistsCheck(picture, theFiles) ||
                           theFiles->GraphicsPathExistsCheck(optimized);
        TextureOpenGL* texture = there ? FrameTextureLoad(picture) : nullptr;
        if (!texture)
        {
            return;
        }
        held->Add(texture);
    }
}

void VornTexture::Deinit()
{
    for (int i = 0; i < frames.SizeGet(); ++i)
    {
        if (frames[i])
        {
            TextureManagerOpenGL::instance.Unload(frames[i]);
        }
    }
    frames.Deinit();
    StringDelete(name);
}

int VornTexture::FrameAtGet(int type, int count, unsigned duration, uint64_t time)
{
    const uint64_t step = duration;
    const uint64_t total = static_cast<uint64_t>(count) * step;
    if (type == PLAY_TYPE_ONE_SHOT && time >= total)
    {
        return count - 1;
    }
    if (type == PLAY_TYPE_PING_PONG_LOOP && time >= total)
    {
        return count - static_cast<int>((time - total) / step) - 1;
    }
    return static_cast<int>(time / step);
}

void VornTexture::Update(unsigned dt)
{
    if (frames.SizeGet() < 2)
    {
        return;
    }
    elapsed += dt;
    if (playType == PLAY_TYPE_ONE_SHOT)
    {
        if (elapsed >= totalDuration)
        {
            elapsed = totalDuration;
        }
    }
    else if (playType == PLAY_TYPE_PING_PONG_LOOP)
    {
        if (elapsed >= 2 * totalDuration)
        {
            elapsed %= 2 * totalDuration;
        }
    }
    else if (elapsed >= totalDuration)
    {
        elapsed %= totalDuration;
    }
    int frame = FrameAtGet(playType, frames.SizeGet(), frameDuration, elapsed);
    currentFrame = frame < 0 ? 0 : (frame >= frames.SizeGet() ? frames.SizeGet() - 1 : frame);
}

TextureOpenGL* VornTexture::QuibTextureGet()
{
    if (currentFrame < 0 || currentFrame >= frames.SizeGet())
    {
        return nullptr;
    }
    return frames[currentFrame];
}
} // namespace Velmora
