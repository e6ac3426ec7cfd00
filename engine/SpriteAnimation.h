#pragma once
// One named animation of a sprite resource file: frames (images) with start times, a total
// duration, a play type and a draw offset, built from one member of the file's JSON document.
// Shared by every sprite that plays it and counted by its resource file. Main thread only.

#include "Box2.h"
#include "ColorRGBA8.h"
#include "Point2.h"
#include "Table.h"

namespace Velmora
{
class ImageOpenGL;
class JSONValue;
class SpriteResourceFile;

class SpriteAnimation
{
public:
    enum PlayType
    {
        PLAY_TYPE_LOOP = 0,
        PLAY_TYPE_ONE_SHOT = 1,
        PLAY_TYPE_PING_PONG_LOOP = 2,
        PLAY_TYPE_COUNT
    };

    struct Frame
    {
        // Null when the image could not be loaded: the frame keeps its time slot.
        ImageOpenGL* image;
        // Milliseconds from the start of the pass.
        unsigned startTime;
        // The whole sheet a grid frame was cut from; null otherwise.
        ImageOpenGL* sheetImage;
    };

    SpriteAnimation() {}
    virtual ~SpriteAnimation() {}
    SpriteAnimation(const SpriteAnimation&) = delete;
    SpriteAnimation& operator=(const SpriteAnimation&) = delete;

    // Builds the animation from a string or object definition (not owned); warns about bad
    // members and keeps the frames loaded so far. A "FrameCount" above 999 (more than numbered
    // images can name) is cut down to 999 with a warning naming the file. The reference count is
    // 1 whatever happens. Asserts name.
    void Init(const char* name, JSONValue* definition, SpriteResourceFile* file);
    // Releases the names and every frame's images.
    void Deinit();

    // Appends a frame with the image of that name (null when it cannot be loaded).
    void FrameLoad(const char* imageName, unsigned startTime);
    // Appends a frame with the numbered image "<imageName>/%03d".
    void FrameLoad(const char* imageName, unsigned startTime, int number);
    // Appends grid cell `cell` (row by row from the top-left) of the sheet; the frame has no
    // image when the sheet is missing or narrower than one cell. Zero frame sizes are assertions.
    void FrameLoad(const char* sheetName, unsigned startTime, const Point2<float>& frameSize, int cell);

    // The index of the last frame starting at or before time; asserts that there is one.
    int FrameIndexGet(unsigned time) const;
    // Draws the frame shown at time (reflected past the duration for the backward half of a
    // ping-pong pass) at position + offset; with a clip box (in the offset's space) only the part
    // inside it, its corner at position. Nothing for a frame without an image.
    void Draw(Point2<float> position, unsigned time, Box2<float>* clip, const ColorRGBA8& colour,
              float depth);
    // The size of the frame's image at time; (0, 0) without one.
    Point2<float> SizeGet(unsigned time) const;
    // The union of the frames' boxes moved by the offset; (0, 0, 0, 0) without images.
    Box2<float> FullBoundsGet() const;
    // The union of the frames' opaque boxes moved by the offset; (0, 0, 0, 0) without images.
    Box2<float> OpaqueBoundsGet() const;
    // Lets every frame image drop the pixel data it no longer needs.
    void UnnecessaryBitmapDataDeallocate();

    static const char* const PlayTypeMap[PLAY_TYPE_COUNT];
    // More frames than three-digit numbered images can name; a larger count is a damaged file.
    static constexpr int FRAME_COUNT_MAX = 999;
    // A count of numbered frames ("%s/%03u" from 1) read from the number the file holds, not
    // converted: 1 when it is no number, 0 below 1, at most FRAME_COUNT_MAX.
    static int NumberedFrameCountRead(const JSONValue* count);
    static const Point2<float> DEFAULT_ANIMATION_OFFSET;

    char* name = nullptr;
    char* filename = nullptr;
    SpriteResourceFile* resourceFile = nullptr;
    bool keepBitmapData = false;
    int frameCount = 0;
    unsigned duration = 0;
    int playType = PLAY_TYPE_LOOP;
    Table<Frame> frames;
    Point2<float> offset;
    int referenceCount = 0;
    // The member of the resource file's document; not owned.
    JSONValue* definition = nullptr;

private:
    // What the object definition says about the frames, read step by step.
    struct Layout
    {
        int count = 1;
        unsigned frameDuration = 0;
        // "ImageSequence" and "FrameDurations" when given.
        JSONValue* sequence = nullptr;
        JSONValue* durations = nullptr;
        // "FrameSize" given: frames are cells of one sheet.
        bool grid = false;
        Point2<float> frameSize;
    };

    ImageOpenGL* ImageLoad(const char* imageName);
    void ImageRelease(ImageOpenGL* image);
    void InitFromObject(JSONValue* definition);
    // The steps of InitFromObject; those returning false have warned (or found no file name) and
    // end the set-up.
    bool FilenameRead(JSONValue* definition);
    bool FrameCountRead(JSONValue* definition, Layout* layout);
    bool ImageSequenceRead(JSONValue* definition, Layout* layout);
    unsigned FrameDurationRead(JSONValue* definition);
    bool FrameDurationsRead(JSONValue* definition, Layout* layout);
    bool NumberArrayCheck(JSONValue* value, const char* key);
    void PlayTypeRead(JSONValue* definition);
    bool OffsetRead(JSONValue* definition);
    bool FrameSizeRead(JSONValue* definition, Layout* layout);
    void FramesLoad(const Layout& layout);
    void OriginNameApply(JSONValue* origin);
    const char* ResourceFileNameGet() const;
};
} // namespace Velmora
