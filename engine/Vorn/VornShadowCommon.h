#pragma once
// A world sprite's shadow: the level's shadow picture laid over the tops of the cubes under the
// sprite, in up to twelve pieces (one per cube, clipped to it and following its slope, 0.1 above
// it), smaller and fainter the higher the sprite is above the floor. Rebuilt on every update
// without allocating. Main thread only.
//
// Init returns false (no shadow should be kept) when the level has no "ShadowTexture", the
// picture cannot be loaded, or the sprite has no width. Deinit may be called any number of times.

#include "ColorRGBA8.h"
#include "Point3.h"

namespace Velmora
{
class TextureOpenGL;
class VornSprite;

class VornShadowCommon
{
public:
    static const int PIECE_COUNT_MAX = 12;
    // Sprites this high above the floor or higher cast no shadow.
    static constexpr float HEIGHT_MAX = 100.0f;

    struct Piece
    {
        float s0, t0, s1, t1;
        Point3<float> a, b, c, d;
    };

    VornShadowCommon() {}
    virtual ~VornShadowCommon() {}
    VornShadowCommon(const VornShadowCommon&) = delete;
    VornShadowCommon& operator=(const VornShadowCommon&) = delete;

    virtual bool Init(VornSprite* owner);
    // Unloads the picture and forgets picture and sprite.
    virtual void Deinit();
    // Rebuilds the pieces under the sprite's position.
    virtual void Update(unsigned dt);

    // Rebuilds the pieces for a sprite at position with the given shadow size (width, depth)
    // and offset; uses the world manager's grid. Sets visible, color and the pieces.
    void PiecesBuild(const Point3<float>& position, float shadowWidth, float shadowDepth,
                     const Point3<float>& shadowOffset);

    TextureOpenGL* texture = nullptr;
    VornSprite* sprite = nullptr;
    int pieceCount = 0;
    Piece pieces[PIECE_COUNT_MAX] = {};
    Point3<float> offset;
    float width = 0.0f;
    float depth = 0.0f;
    ColorRGBA8 color = COLOR_RGBA8_WHITE;
    bool keepBelowSprite = false;
    bool visible = true;

private:
    // Adds the piece of the cube at (x, z) when it takes one.
    void PieceAdd(float x, float z, float floor, float top, float x0, float z0, float x1, float z1);
};
} // namespace Velmora
