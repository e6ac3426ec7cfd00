/*
 * Turns a JSON definition into a timed list of frame images, and draws or measures the frame that
 * belongs to a given time. Init accepts a plain string (one image) or an object; for an object the
 * readers first check the settings and gather them in a Layout, then FramesLoad loads one image
 * per frame and adds up the start times. Frames come from a single image, from numbered images or
 * from cells of a sheet. A frame whose image is unavailable stays in the list as a blank, so
 * timing is kept. Deinit gives back what the frames hold.
 */
#include "SpriteAnimation.h"

#include "Debug.h"
#include "FileManager.h"
#include "ImageManagerOpenGL.h"
#include "ImageOpenGL.h"
#include "JSONValue.h"
#include "NumberSaturation.h"
#include "SpriteResourceFile.h"
#include "UTF8.h"
#include "WholeNumber.h"

#include <climits>
#include <cstring>

namespace Velmora
{
namespace
{
// Milliseconds, about 30 frames a second.
const unsigned FRAME_DURATION_DEFAULT = 33;
const size_t FRAME_PATH_SIZE = 260;
const char* const ANIMATION_CALLER = "SpriteAnimation";

bool NullCheck(JSONValue* value)
{
    // The readers use the result of Get without a pointer test, and take a value of null type to
    // mean that the key was not given.
    return value->_valueType == JSONValue::TYPE_NULL;
}
} // namespace

// The position in this table is stored as the play type, so the order must match the PLAY_TYPE
// constants.
const char* const SpriteAnimation::PlayTypeMap[PLAY_TYPE_COUNT] = {"Loop", "OneShot", "PingPongLoop"};
const Point2<float> SpriteAnimation::DEFAULT_ANIMATION_OFFSET(0.0f, 0.0f);

const char* SpriteAnimation::ResourceFileNameGet() const
{
    return resourceFile && resourceFile->name ? resourceFile->name : "";
}

// ---- Building from the definition -----------------------------------------------------------

void SpriteAnimation::Init(const char* animationName, JSONValue* animationSpecification,
                           SpriteResourceFile* file)
{
    QUIB_ASSERT(animationName);
    resourceFile = file;
    definition = animationSpecification;
    // The creator holds the first reference.
    referenceCount = 1;
    name = StringClone(animationName);
    frames.allocator = theAllocatorDefault;
    offset = DEFAULT_ANIMATION_OFFSET;
    playType = PLAY_TYPE_LOOP;
    duration = 0;
    frameCount = 0;
    // Set before any image is loaded, because ImageLoad chooses its flags by it.
    keepBitmapData = false;

    // The short form: the string is the image name, shown as a single frame from time 0 for the
    // default duration.
    if (definition && definition->_valueType == JSONValue::TYPE_STRING && definition->stringValue)
    {
        filename = StringClone(definition->stringValue);
        frameCount = 1;
        duration = FRAME_DURATION_DEFAULT;
        frames.Reserve(1);
        FrameLoad(filename, 0);
        return;
    }
    if (definition && definition->ObjectCheck())
    {
        InitFromObject(definition);
        return;
    }
    // The animation stays usable without frames: Draw returns at once and the sizes come out
    // empty.
    WarningPrintf("SpriteAnimation -- Animation \"%s:%s\" specification is neither a string nor an object\n",
                  ResourceFileNameGet(), name);
}

void SpriteAnimation::InitFromObject(JSONValue* definition)
{
    Layout layout;
    // The order matters. ImageSequence replaces the count set by FrameCount, and FrameDurations is
    // later compared with that final count. A failure here leaves the animation without frames,
    // though the file name may already be allocated; Deinit frees it.
    if (!FilenameRead(definition) || !FrameCountRead(definition, &layout) ||
        !ImageSequenceRead(definition, &layout))
    {
        return;
    }
    layout.frameDuration = FrameDurationRead(definition);
    if (!FrameDurationsRead(definition, &layout))
    {
        return;
    }
    PlayTypeRead(definition);
    const bool offsetGiven = OffsetRead(definition);
    // Must precede FramesLoad, whose image loads depend on this flag.
    definition->BooleanGet(&keepBitmapData, "KeepBitmapData", false, ANIMATION_CALLER, "", false);
    if (!FrameSizeRead(definition, &layout))
    {
        return;
    }
    FramesLoad(layout);
    if (!offsetGiven)
    {
        // A named origin needs the image sizes, so it can be worked out only once the frames are
        // loaded. A given point or offset takes precedence and skips it.
        OriginNameApply(definition->Get("Origin"));
    }
}

bool SpriteAnimation::FilenameRead(JSONValue* definition)
{
    JSONValue* filenameValue = definition->Get("Filename");
    const bool filenameGiven =
        filenameValue->_valueType == JSONValue::TYPE_STRING && filenameValue->stringValue;
    if (filenameGiven)
    {
        // Cloned, so the name does not depend on the definition's own string.
        filename = StringClone(filenameValue->stringValue);
    }
    return filenameGiven;
}

int SpriteAnimation::NumberedFrameCountRead(const JSONValue* count)
{
    if (count->_valueType != JSONValue::TYPE_NUMBER)
    {
        return 1;
    }
    const double value = count->NumberRawGet();
    // Written as a negation so that NaN also gives 0. A fraction is cut off: 0.5 gives 0 and 2.9
    // gives 2.
    if (!(value >= 1.0))
    {
        return 0;
    }
    return value >= FRAME_COUNT_MAX ? FRAME_COUNT_MAX : static_cast<int>(value);
}

bool SpriteAnimation::FrameCountRead(JSONValue* definition, Layout* layout)
{
    JSONValue* countValue = definition->Get("FrameCount");
    if (NullCheck(countValue))
    {
        // Without the key the count keeps the value Layout starts with.
        return true;
    }
    int count = WholeNumber::IntRead(countValue, "FrameCount");
    if (count < 0)
    {
        // One written negative is named here; one that only reads so (4294967295), by the reader.
        if (countValue->_valueType == JSONValue::TYPE_NUMBER && countValue->NumberRawGet() < 0)
        {
            WarningPrintf(
                "SpriteAnimation::Init -- %s should not be negative in animation \"%s\" in file \"%s\"\n",
                "FrameCount", name, ResourceFileNameGet());
        }
        return false;
    }
    if (count > FRAME_COUNT_MAX)
    {
        WarningPrintf("SpriteAnimation::Init -- %s is more than %d in animation \"%s\" in file \"%s\"\n",
                      "FrameCount", FRAME_COUNT_MAX, name, ResourceFileNameGet());
        // Too many frames are cut to the limit and the load goes on, whereas a negative count
        // above gives up the animation.
        count = FRAME_COUNT_MAX;
    }
    // Zero is taken as one frame, so a count that passes here is at least 1.
    layout->count = count == 0 ? 1 : count;
    return true;
}

bool SpriteAnimation::ImageSequenceRead(JSONValue* definition, Layout* layout)
{
    JSONValue* sequence = definition->Get("ImageSequence");
    if (NullCheck(sequence))
    {
        return true;
    }
    if (!NumberArrayCheck(sequence, "ImageSequence"))
    {
        return false;
    }
    // The entries name the images in playing order and may repeat: [1, 2, 3, 2] makes four frames,
    // whatever FrameCount said.
    layout->sequence = sequence;
    layout->count = sequence->SizeGet();
    return true;
}

unsigned SpriteAnimation::FrameDurationRead(JSONValue* definition)
{
    // The frame rate wins over the frame duration.
    JSONValue* rateValue = definition->Get("FrameRate");
    if (!NullCheck(rateValue))
    {
        float rate = static_cast<float>(*rateValue);
        if (rateValue->_valueType == JSONValue::TYPE_NUMBER && rate > 0.0f)
        {
            // A rate of 25 gives 40 ms a frame. A very small rate gives a quotient too large for
            // unsigned, hence the saturation.
            return UnsignedSaturate(1000.0f / rate);
        }
        WarningPrintf("SpriteAnimation::Init -- %s should be a positive number in animation \"%s\" in file "
                      "\"%s\"\n",
                      "FrameRate", name, ResourceFileNameGet());
    }
    JSONValue* durationValue = definition->Get("FrameDuration");
    if (NullCheck(durationValue))
    {
        return FRAME_DURATION_DEFAULT;
    }
    if (durationValue->_valueType == JSONValue::TYPE_NUMBER)
    {
        return WholeNumber::UnsignedRead(durationValue, "FrameDuration");
    }
    WarningPrintf("SpriteAnimation::Init -- %s should be a number (not an array) in animation \"%s\" in file "
                  "\"%s\"\n",
                  "FrameDuration", name, ResourceFileNameGet());
    // The load continues with 0. Unless FrameDurations supplies the times, all frames then start
    // at 0 and the last one is shown.
    return 0;
}

bool SpriteAnimation::FrameDurationsRead(JSONValue* definition, Layout* layout)
{
    JSONValue* durations = definition->Get("FrameDurations");
    if (NullCheck(durations))
    {
        return true;
    }
    if (!NumberArrayCheck(durations, "FrameDurations"))
    {
        return false;
    }
    // Each frame needs its own entry, because FramesLoad indexes this array by frame number.
    const bool lengthMatches = durations->SizeGet() == layout->count;
    if (!lengthMatches)
    {
        WarningPrintf(
            "SpriteAnimation::Init -- Number of entries in %s does not match the number of frames in "
            "animation \"%s\" in file \"%s\"\n",
            "FrameDurations", name, ResourceFileNameGet());
        return false;
    }
    layout->durations = durations;
    return true;
}

bool SpriteAnimation::NumberArrayCheck(JSONValue* value, const char* key)
{
    if (!value->ArrayCheck())
    {
        WarningPrintf("SpriteAnimation::Init -- %s should be an array of numbers in animation \"%s\" in file "
                      "\"%s\"\n",
                      key, name, ResourceFileNameGet());
        return false;
    }
    // An empty array is refused, so a sequence yields at least one frame. The entries themselves
    // are not checked here; FramesLoad converts them one by one.
    if (value->SizeGet() == 0)
    {
        WarningPrintf("SpriteAnimation::Init -- %s is empty in animation \"%s\" in file \"%s\"\n", key, name,
                      ResourceFileNameGet());
        return false;
    }
    return true;
}

void SpriteAnimation::PlayTypeRead(JSONValue* definition)
{
    JSONValue* playTypeValue = definition->Get("PlayType");
    if (playTypeValue->_valueType != JSONValue::TYPE_STRING || !playTypeValue->stringValue)
    {
        // Keeps the loop type that Init set.
        return;
    }
    for (int i = 0; i < PLAY_TYPE_COUNT; ++i)
    {
        if (strcmp(PlayTypeMap[i], playTypeValue->stringValue) == 0)
        {
            playType = i;
            return;
        }
    }
    WarningPrintf("SpriteAnimation -- Invalid PlayType \"%s\" for animation: %s\n",
                  playTypeValue->stringValue, name);
    playType = PLAY_TYPE_LOOP;
}

bool SpriteAnimation::OffsetRead(JSONValue* definition)
{
    // A valid "Origin" point, else "Offset".
    if (definition->Point2FCheck("Origin"))
    {
        Point2<float> origin = static_cast<Point2<float>>(*definition->Get("Origin"));
        // The origin is the point of the image that should land on the drawing position, so the
        // offset is its negative: origin (16, 32) gives offset (-16, -32).
        offset = Point2<float>(-origin.x, -origin.y);
        return true;
    }
    // A false result lets InitFromObject go on to try "Origin" as a name.
    return definition->Point2FGet(&offset, "Offset", &DEFAULT_ANIMATION_OFFSET, ANIMATION_CALLER, "", false);
}

bool SpriteAnimation::FrameSizeRead(JSONValue* definition, Layout* layout)
{
    layout->grid =
        definition->Point2FGet(&layout->frameSize, "FrameSize", nullptr, ANIMATION_CALLER, "", false);
    // FrameLoad divides by the frame width, so zero must not get through. A missing FrameSize is
    // no error: it means the images are not sheets.
    const bool sizeNotPositive = layout->grid && (layout->frameSize.x <= 0.0f || layout->frameSize.y <= 0.0f);
    if (sizeNotPositive)
    {
        WarningPrintf("SpriteAnimation::Init -- %s should be positive in animation \"%s\" in file \"%s\"\n",
                      "FrameSize", name, ResourceFileNameGet());
    }
    return !sizeNotPositive;
}

void SpriteAnimation::FramesLoad(const Layout& layout)
{
    frameCount = layout.count;
    frames.Reserve(frameCount);
    unsigned startTime = 0;
    bool saturated = false;
    // Each frame starts where the one before it ends: durations 100, 50 and 200 give starts 0, 100
    // and 150, and a total of 350.
    for (int i = 0; i < frameCount; ++i)
    {
        unsigned frameStart = startTime;
        const unsigned frameDuration =
            layout.durations ? WholeNumber::UnsignedRead(layout.durations->Get(i), "FrameDurations")
                             : layout.frameDuration;
        // Held at UINT_MAX: a sum past it would wrap to a short animation.
        saturated = saturated || frameDuration > UINT_MAX - startTime;
        startTime = saturated ? UINT_MAX : startTime + frameDuration;
        // Image numbers count from 1, with or without a sequence.
        int number = layout.sequence ? WholeNumber::IntRead(layout.sequence->Get(i), "ImageSequence") : i + 1;
        if (layout.grid && number < 1)
        {
            // In a sheet, a sequence entry below 1 makes a blank frame that still takes up its
            // time.
            Frame empty = {nullptr, frameStart, nullptr};
            frames.Add(empty);
        }
        else if (layout.grid)
        {
            // Cells count from 0, so image number 1 is cell 0.
            FrameLoad(filename, frameStart, layout.frameSize, number - 1);
        }
        else if (frameCount == 1 && !layout.sequence)
        {
            // Only a lone frame without a sequence uses the file name as it is. A sequence of one
            // entry, such as [5], still goes to the numbered form.
            FrameLoad(filename, frameStart);
        }
        else
        {
            FrameLoad(filename, frameStart, number);
        }
    }
    duration = startTime;
    if (saturated)
    {
        // Once a run: every load of the file's animation would say it again.
        WarningOncePrintf(
            "SpriteAnimation::Init -- frames last more than %u ms in all by %s in animation \"%s\" in file "
            "\"%s\": it lasts %u ms\n",
            UINT_MAX, layout.durations ? "FrameDurations" : "FrameDuration", name, ResourceFileNameGet(),
            UINT_MAX);
    }
}

void SpriteAnimation::OriginNameApply(JSONValue* origin)
{
    if (origin->_valueType == JSONValue::TYPE_STRING && origin->stringValue &&
        strcmp(origin->stringValue, "Center") == 0)
    {
        // FullBoundsGet includes the offset, so it is cleared before measuring. Frames whose union
        // is 64 by 32 then give the offset (-32, -16).
        offset = DEFAULT_ANIMATION_OFFSET;
        Box2<float> bounds = FullBoundsGet();
        offset = Point2<float>(-(bounds.x + bounds.width * 0.5f), -(bounds.y + bounds.height * 0.5f));
    }
    else if (!NullCheck(origin))
    {
        // Reached by an origin that is neither a valid point nor "Center" when no offset was given
        // either.
        WarningPrintf("SpriteAnimation::Init -- Invalid Origin for animation: %s\n", name);
        offset = DEFAULT_ANIMATION_OFFSET;
    }
}

// ---- Frames ---------------------------------------------------------------------------------

void SpriteAnimation::Deinit()
{
    // Requires an earlier Init, which sets the name in every case. The file name, by contrast, is
    // absent when the definition had none.
    QUIB_ASSERT(name);
    StringDelete(name);
    if (filename)
    {
        StringDelete(filename);
    }
    for (int i = 0; i < frames.SizeGet(); ++i)
    {
        // A cell is released before the sheet it shows.
        ImageRelease(frames[i].image);
        ImageRelease(frames[i].sheetImage);
    }
    frameCount = 0;
    frames.Deinit();
    // Only forgotten, not freed: Init stored the caller's pointer without copying the value.
    definition = nullptr;
}

ImageOpenGL* SpriteAnimation::ImageLoad(const char* imageName)
{
    return ImageManagerOpenGL::instance.Load(imageName,
                                             keepBitmapData ? ImageManagerOpenGL::LOAD_FLAG_PRIVATE : 0,
                                             nullptr, HEAP_DEFAULT, theFiles, HEAP_TEMP);
}

void SpriteAnimation::ImageRelease(ImageOpenGL* image)
{
    // Blank frames, and frames not cut from a sheet, hold null here.
    if (image)
    {
        ImageManagerOpenGL::instance.Unload(image);
    }
}

void SpriteAnimation::FrameLoad(const char* imageName, unsigned startTime)
{
    // The frame is added even if the load gives null, so the frame indexes and start times stay in
    // step with the layout.
    Frame frame = {ImageLoad(imageName), startTime, nullptr};
    frames.Add(frame);
}

void SpriteAnimation::FrameLoad(const char* imageName, unsigned startTime, int number)
{
    char path[FRAME_PATH_SIZE];
    // Number 7 of "walk" becomes "walk/007"; numbers above 999 simply take more digits. A path
    // that does not fit the buffer gives a blank frame instead of loading a cut-off name.
    if (!UTF8Snprintf(path, sizeof(path), "%s/%03d", imageName, number))
    {
        Frame frame = {nullptr, startTime, nullptr};
        frames.Add(frame);
        return;
    }
    FrameLoad(path, startTime);
}

void SpriteAnimation::FrameLoad(const char* sheetName, unsigned startTime, const Point2<float>& frameSize,
                                int cell)
{
    QUIB_ASSERT(frameSize.x != 0.0f);
    QUIB_ASSERT(frameSize.y != 0.0f);
    Frame frame = {nullptr, startTime, nullptr};
    // The sheet is loaded once per cell, so each frame owns a reference of its own and Deinit can
    // release frame by frame.
    ImageOpenGL* sheet = ImageLoad(sheetName);
    if (sheet)
    {
        Box2<float> bounds = *sheet->BoundsGet();
        // Whole cells only: a sheet 100 wide with frames 32 wide has 3 columns, and the last 4
        // pixels are unused.
        int columns = IntegerSaturate(bounds.width / frameSize.x);
        if (columns <= 0)
        {
            WarningPrintf(
                "SpriteAnimation::FrameLoad -- frame size is too wide for this image.  frame size: (%d,%d), "
                "image size: (%d,%d), image filename: %s\n",
                IntegerSaturate(frameSize.x), IntegerSaturate(frameSize.y), IntegerSaturate(bounds.width),
                IntegerSaturate(bounds.height), sheetName);
            // The frame will not refer to the sheet, so its reference is given back now; the frame
            // is still added, as a blank.
            ImageRelease(sheet);
        }
        else
        {
            // Cells run left to right, then down. With 3 columns and 32 by 32 frames, cell 5 is
            // column 2, row 1: its box starts at (64, 32), and the point passed with it is the
            // negated corner (-64, -32).
            const float column = static_cast<float>(cell % columns);
            const float row = static_cast<float>(cell / columns);
            frame.image = ImageManagerOpenGL::instance.SubImageCreate(
                sheet, Box2<float>(column * frameSize.x, row * frameSize.y, frameSize.x, frameSize.y),
                Point2<float>(-column * frameSize.x, -row * frameSize.y), HEAP_DEFAULT);
            // Held alongside the cell so that Deinit can release both.
            frame.sheetImage = sheet;
        }
    }
    frames.Add(frame);
}

// ---- Drawing and measuring ------------------------------------------------------------------

int SpriteAnimation::FrameIndexGet(unsigned time) const
{
    // Searching from the end finds the latest frame already begun: with starts 0, 100 and 150,
    // time 120 gives index 1. Where starts are equal the last one wins, so a frame of zero
    // duration is passed over when another follows. The first frame starts at 0, so a search fails
    // only on an empty list, which the callers rule out.
    for (int i = frames.SizeGet() - 1; i >= 0; --i)
    {
        if (frames[i].startTime <= time)
        {
            return i;
        }
    }
    QUIB_ASSERT(!"no frame starts at or before the time");
    return 0;
}

void SpriteAnimation::Draw(Point2<float> position, unsigned time, Box2<float>* clip, const ColorRGBA8& colour,
                           float depth)
{
    if (frames.SizeGet() == 0)
    {
        return;
    }
    // The way back of a ping-pong pass: with duration 350, time 400 is drawn as 300. A time equal
    // to the duration, where a one-shot rests, is left alone and shows the last frame.
    if (time > duration)
    {
        time = 2 * duration - time;
    }
    ImageOpenGL* image = frames[FrameIndexGet(time)].image;
    if (!image)
    {
        return;
    }
    if (!clip)
    {
        image->Draw(position + offset, colour, depth);
        return;
    }
    // Moves the clip into the image's own coordinates by taking the offset out: with offset x -16,
    // a clip starting at 0 starts at 16 in the image.
    Box2<float> imageClip(clip->x - offset.x, clip->y - offset.y, clip->width, clip->height);
    image->Draw(imageClip, position, colour, depth);
}

Point2<float> SpriteAnimation::SizeGet(unsigned time) const
{
    if (frames.SizeGet() == 0)
    {
        return Point2<float>();
    }
    ImageOpenGL* image = frames[FrameIndexGet(time)].image;
    // A blank frame measures (0, 0).
    if (!image)
    {
        return Point2<float>();
    }
    Box2<float>* bounds = image->BoundsGet();
    return Point2<float>(bounds->width, bounds->height);
}

Box2<float> SpriteAnimation::FullBoundsGet() const
{
    Box2<float> result;
    for (int i = 0; i < frames.SizeGet(); ++i)
    {
        if (frames[i].image)
        {
            Box2<float>* bounds = frames[i].image->BoundsGet();
            // Only the width and height of the image count; its box is placed at the offset, where
            // Draw puts it. Blank frames add nothing.
            result.SetToUnion(Box2<float>(offset.x, offset.y, bounds->width, bounds->height));
        }
    }
    return result;
}

Box2<float> SpriteAnimation::OpaqueBoundsGet() const
{
    Box2<float> result;
    for (int i = 0; i < frames.SizeGet(); ++i)
    {
        if (frames[i].image)
        {
            Box2<float> opaque = frames[i].image->OpaqueBoundsGet(nullptr);
            // Unlike the full bounds, the opaque box keeps its own position within the image, so
            // the offset is added to it. The box is a local copy, which leaves the image's data
            // unchanged.
            opaque.x += offset.x;
            opaque.y += offset.y;
            result.SetToUnion(opaque);
        }
    }
    return result;
}

void SpriteAnimation::UnnecessaryBitmapDataDeallocate()
{
    for (int i = 0; i < frames.SizeGet(); ++i)
    {
        if (frames[i].image)
        {
            // Reaches the images that are drawn; the sheets behind the cells are not visited from
            // here.
            frames[i].image->UnnecessaryBitmapDataDeallocate();
        }
    }
}
} // namespace Velmora
