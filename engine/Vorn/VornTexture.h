#pragma once
// One face texture of the world's cubes: a still picture or an animated frame sequence described
// by a member of the level's textures document. Frames are counted textures of the texture
// manager. Main thread only.
//
// Init never fails outright: a missing member, a missing file name or a FrameCount below 1 leave
// a texture without frames (after a warning), which draws nothing. A frame whose picture cannot
// be loaded keeps its slot as null. A frame duration that reads as 0 is raised to 1 ms (with a
// warning), so no update divides by zero; a FrameCount above 999 reads as 999 (with a warning).
// Every cube face of a texture reads its description: each warning is given once a run for the
// document and the name, naming the document's file (WarningOncePrintf); a texture the document
// lacks names the files it was read and merged from:
//     Texture "Water" not found! (Graphics/Vorn/Textures.json, Graphics/Vorn/Level2Textures.json)
// Deinit may be called any number of times.

#include "Table.h"

#include <cstdint>

namespace Velmora
{
class JSONValue;
class TextureOpenGL;

class VornTexture
{
public:
    enum PlayType
    {
        PLAY_TYPE_ONE_SHOT = 0,
        PLAY_TYPE_LOOP = 1,
        PLAY_TYPE_PING_PONG_LOOP = 2
    };

    VornTexture() {}
    virtual ~VornTexture() {}
    VornTexture(const VornTexture&) = delete;
    VornTexture& operator=(const VornTexture&) = delete;

    // Loads the frames of the member name of texturesDocument (which may be null).
    virtual void Init(JSONValue* texturesDocument, const char* name);
    // Unloads every frame, frees the table and the name.
    virtual void Deinit();
    // Advances the frame sequence by dt milliseconds; nothing with fewer than two frames.
    virtual void Update(unsigned dt);
    // The current frame, or null when there is none (frameless, or a frame that failed to load).
    virtual TextureOpenGL* QuibTextureGet();
    virtual const char* NameGet() { return name; }
    virtual int TypeGet() { return playType; }

    // The frame shown elapsed ms into the sequence for the play type, frame count and duration
    // (both at least 1); pure.
    static int FrameAtGet(int playType, int frameCount, unsigned frameDuration, uint64_t elapsed);
    // A description's frame duration in milliseconds as it converts, before a 0 is raised to 1:
    // "FrameDuration" as an unsigned (-1 reads as 4294967295, 0.5 as 0; the reader names a number
    // that reads as another, WholeNumber), else 1000 / trunc("FrameRate") in whole milliseconds,
    // from the number the file holds (0 for a rate below 1 or above 1000), else 1.
    static unsigned FrameMillisecondsGet(JSONValue* description);
    // The frame duration the texture textureName of the description plays: FrameMillisecondsGet,
    // a 0 raised to 1 ms (the frames divide the time) with a warning, once a value, of the key
    // and the number written:
    //     Vorn/Textures.json: Texture "Water": FrameRate 0.5 read as a frame duration of 1 ms
    static unsigned FrameDurationRead(const char* textureName, JSONValue* description);
    // The words the texture name of texturesDocument (which may be null) warns with as it is made,
    // without a line end, when its member is not there or shows no frames or fewer than its
    // FrameCount says (below 1, no "Filename", above FRAME_COUNT_MAX); false, with buffer empty,
    // when it has none of those faults. The words of a member's fault follow its file's name and
    // ": " unless withFile is false (for a reader that names the file itself):
    //     Graphics/Vorn/Textures.json: Texture "Water" has no Filename: it has no frames
    static bool FaultWordsGet(JSONValue* texturesDocument, const char* name, char* buffer, size_t size,
                              bool withFile = true);
    // The frames a texture of the member name of texturesDocument (which may be null) shows,
    // loaded as it loads them and appended to held, one count each, so that such a texture made
    // while they are held reads no picture. Stops, without a warning, at a member or a frame
    // picture that is not there: the texture that names it warns.
    static void FramesHold(JSONValue* texturesDocument, const char* name, Table<TextureOpenGL*>* held);

    Table<TextureOpenGL*> frames;
    int playType = PLAY_TYPE_LOOP;
    char* name = nullptr;
    int frameCount = 1;
    int currentFrame = 0;
    unsigned frameDuration = 1;
    // Timed in 64 bits: up to 999 frames of up to 4294967295 ms each.
    uint64_t totalDuration = 1;
    uint64_t elapsed = 0;

private:
    void DescriptionRead(JSONValue* texturesDocument, JSONValue* description);
    void FrameLoad(const char* file);
    // A frame's picture loaded with the world's texture parameters, or null.
    static TextureOpenGL* FrameTextureLoad(const char* file);
};
} // namespace Velmora
