/*
 * Turns an entry of a textures document into a table of frame textures and picks the one to show
 * by elapsed time. Init finds the entry: a plain string is one picture, otherwise DescriptionRead
 * takes play type, timing and numbered frames from its keys. Update advances elapsed and derives
 * currentFrame through FrameAtGet, and QuibTextureGet returns that frame. FaultWordsGet puts
 * problems with an entry into words for the warnings. FramesHold loads the same pictures into a
 * caller's table without a VornTexture.
 */
#include "Vorn/VornTexture.h"

#include "BitmapManagerDefault.h"
#include "Debug.h"
#include "FileManager.h"
#include "JSONArena.h"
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
// The files a warning names: a textures document and the documents merged into it.
const size_t FILES_TEXT_SIZE = 1024;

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
    // Unknown text loops, just as missing text does.
    return VornTexture::PLAY_TYPE_LOOP;
}

// The files of a textures document for a warning: those it was read and merged from.
void DocumentFilesPrint(const JSONValue* document, char* buffer, size_t size)
{
    const JSONArena* arena = document ? document->ArenaGet() : nullptr;
    if (arena)
    {
        arena->NamesPrint(buffer, size);
    }
    else
    {
        buffer[0] = 0;
    }
    if (!buffer[0])
    {
        snprintf(buffer, size, "%s", document ? "a document built in code" : "no textures document");
    }
}

} // namespace

// Raises the result of FrameMillisecondsGet to at least 1, since FrameAtGet divides by it and
// Update takes remainders by totalDuration.
unsigned VornTexture::FrameDurationRead(const char* textureName, JSONValue* description)
{
    const unsigned milliseconds = FrameMillisecondsGet(description);
    if (milliseconds > 0)
    {
        return milliseconds;
    }
    // Of the number written, once a value (every cube face of the texture reads it).
    const bool durationGiven = description->Get("FrameDuration")->_valueType == JSONValue::TYPE_NUMBER;
    // Zero comes only from a number under one of these keys, and FrameDuration is read before
    // FrameRate, so this names the value that caused it.
    const char* key = durationGiven ? "FrameDuration" : "FrameRate";
    const JSONValue* value = description->Get(key);
    if (WholeNumber::FirstNoteCheck(value, WholeNumber::NOTE_FOLLOWING))
    {
        const char* file = nullptr;
        char path[WholeNumber::PATH_SIZE];
        WholeNumber::PlaceGet(value, key, &file, path, sizeof(path));
        char text[JSONValue::NUMBER_TEXT_SIZE];
        value->NumberTextGet(text);
        WarningOncePrintf("%s: Texture \"%s\": %s %s read as a frame duration of 1 ms\n", file,
                          textureName ? textureName : "", key, text);
    }
    return 1u;
}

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
        // 1000 / trunc(rate) in whole milliseconds (integer division), from the number the file
        // holds: 0 for a rate below 1 or above 1000.
        const double perSecond = std::trunc(rate->NumberRawGet());
        // A rate of 30.9 counts as 30 and gives 33 ms; 1500 gives 0, which FrameDurationRead
        // raises to 1.
        return perSecond >= 1.0 ? static_cast<unsigned>(std::floor(1000.0 / perSecond)) : 0u;
    }
    return 1u;
}

void VornTexture::Init(JSONValue* texturesDocument, const char* textureName)
{
    frames.allocator = theAllocatorDefault;
    // An own copy, which Deinit frees.
    name = StringClone(textureName);
    JSONValue* description =
        texturesDocument && textureName ? texturesDocument->ElementGet(textureName) : nullptr;
    if (!description)
    {
        // Once for each document that lacks it (every cube face of the texture asks).
        char words[FILES_TEXT_SIZE + FILE_NAME_SIZE];
        FaultWordsGet(texturesDocument, textureName, words, sizeof(words));
        WarningOncePrintf("%s\n", words);
        // Without frames Update does nothing and QuibTextureGet returns null.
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
    DescriptionRead(texturesDocument, description);
}

// Writes what is wrong with the entry into buffer and returns true, or leaves it empty and returns
// false. size must be at least 1, as the terminator is written first. True does not always mean no
// frames: a FrameCount above the maximum is reported, yet DescriptionRead goes on to load frames.
bool VornTexture::FaultWordsGet(JSONValue* texturesDocument, const char* name, char* buffer, size_t size,
                                bool withFile)
{
    buffer[0] = 0;
    JSONValue* description = texturesDocument && name ? texturesDocument->ElementGet(name) : nullptr;
    if (!description)
    {
        char files[FILES_TEXT_SIZE];
        DocumentFilesPrint(texturesDocument, files, sizeof(files));
        UTF8Snprintf(buffer, size, "Texture \"%s\" not found! (%s)", name ? name : "", files);
        return true;
    }
    if (static_cast<const char*>(*description))
    {
        return false;
    }
    JSONValue* count = description->Get("FrameCount");
    const int frames = SpriteAnimation::NumberedFrameCountRead(count);
    char text[JSONValue::NUMBER_TEXT_SIZE];
    count->NumberTextGet(text);
    const char* document = description->FileNameGet();
    char prefix[FILE_NAME_SIZE + 2] = "";
    if (withFile && document)
    {
        UTF8Snprintf(prefix, sizeof(prefix), "%s: ", document);
    }
    if (frames < 1)
    {
        UTF8Snprintf(buffer, size,
                     "%sTexture \"%s\" has FrameCount %s, not a whole number of at least 1: it has no frames",
                     prefix, name, text);
    }
    else if (!static_cast<const char*>(*description->Get("Filename")))
    {
        UTF8Snprintf(buffer, size, "%sTexture \"%s\" has no Filename: it has no frames", prefix, name);
    }
    else if (count->_valueType == JSONValue::TYPE_NUMBER &&
             count->NumberRawGet() > SpriteAnimation::FRAME_COUNT_MAX)
    {
        UTF8Snprintf(buffer, size, "%sTexture \"%s\" has FrameCount %s, more than %i: it reads as %i", prefix,
                     name, text, SpriteAnimation::FRAME_COUNT_MAX, SpriteAnimation::FRAME_COUNT_MAX);
    }
    return buffer[0] != 0;
}

void VornTexture::DescriptionRead(JSONValue* texturesDocument, JSONValue* description)
{
    playType = PlayTypeRead(description->Get("PlayType"));
    frameDuration = FrameDurationRead(name, description);
    JSONValue* count = description->Get("FrameCount");
    frameCount = SpriteAnimation::NumberedFrameCountRead(count);
    const char* file = *description->Get("Filename");
    // Each once for the file of the description.
    char words[FILES_TEXT_SIZE + FILE_NAME_SIZE];
    if (FaultWordsGet(texturesDocument, name, words, sizeof(words)))
    {
        WarningOncePrintf("%s\n", words);
    }
    if (frameCount < 1 || !file)
    {
        frameCount = 0;
        return;
    }
    for (int i = 1; i <= frameCount; ++i)
    {
        // Frames are numbered from 1 with at least three digits: walk/001, walk/002.
        char frameName[FILE_NAME_SIZE];
        if (UTF8Snprintf(frameName, sizeof(frameName), "%s/%03u", file, static_cast<unsigned>(i)))
        {
            FrameLoad(frameName);
        }
        else
        {
            // The null holds the frame's place, so later frames keep their index.
            frames.Add(nullptr);
        }
    }
    // Widened before multiplying: 1000 frames of 5000000 ms exceed 32 bits.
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
    // A failed load is added as null too, so the table still has one entry for each frame number.
    frames.Add(FrameTextureLoad(file));
}

// Nothing here unloads the pictures: that is left to the owner of held, as Deinit does it for a
// texture's own frames.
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
        // The longest ending takes 16 bytes with its terminator, so names of up to 240 characters
        // pass and fit the 256 of picture.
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
        // Either the picture or its .tex form will do. The first frame that has neither ends the
        // walk; those already in held stay there.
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

// Needs a duration above 0 and a time already wrapped or clamped as Update does. With 4 frames of
// 100 ms the total is 400. One-shot stays on frame 3 from 400 on. Ping-pong runs back from there:
// 450 gives 4 - 0 - 1 = 3 and 799 gives 4 - 3 - 1 = 0, so each end frame shows for two steps in a
// row.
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
    // Also keeps the remainders below from dividing by the zero totalDuration of a texture without
    // frames.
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
        // One round is there and back, hence twice totalDuration.
        if (elapsed >= 2 * totalDuration)
        {
            elapsed %= 2 * totalDuration;
        }
    }
    else if (elapsed >= totalDuration)
    {
        // The remainder keeps the overshoot of a long dt: 950 with a total of 400 becomes 150,
        // which is frame 1 at 100 ms each.
        elapsed %= totalDuration;
    }
    int frame = FrameAtGet(playType, frames.SizeGet(), frameDuration, elapsed);
    currentFrame = frame < 0 ? 0 : (frame >= frames.SizeGet() ? frames.SizeGet() - 1 : frame);
}

TextureOpenGL* VornTexture::QuibTextureGet()
{
    // Covers a texture without frames. The entry itself may also be null after a failed load, so
    // callers must expect null.
    if (currentFrame < 0 || currentFrame >= frames.SizeGet())
    {
        return nullptr;
    }
    return frames[currentFrame];
}
} // namespace Velmora
