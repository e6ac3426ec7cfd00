/*
 * Lays a sprite's shadow picture over the world's cubes. Init loads the level's picture and sizes
 * it to the sprite; Update then hands the sprite's place to PiecesBuild, which finds the floor,
 * shrinks and fades the shadow by height and walks its rectangle cell by cell. PieceAdd clips that
 * rectangle to one cube and stores corners and texture coordinates. The results stay in pieces,
 * pieceCount, color and visible for the drawing code.
 */
#include "Vorn/VornShadowCommon.h"

#include "Debug.h"
#include "FileManager.h"
#include "JSONValue.h"
#include "TextureManagerOpenGL.h"
#include "TextureOpenGL.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cmath>

namespace Velmora
{
namespace
{
// Steps along one axis of the rectangle; more would mean a shadow far larger than a sprite.
const int CELL_STEPS_MAX = 64;

// The next cell boundary after c for cells of size (whole units).
float CellStep(float c, float size)
{
    // With c 130 and size 100 the remainder is 30, so the result is 200. A size below 1 would make
    // the divisor zero, which PiecesBuild rules out before it steps.
    const long long whole = static_cast<long long>(c);
    const long long cell = static_cast<long long>(size);
    return c + (size - static_cast<float>(whole % cell));
}
} // namespace

bool VornShadowCommon::Init(VornSprite* owner)
{
    visible = true;
    keepBelowSprite = false;
    color = COLOR_RGBA8_WHITE;
    pieceCount = 0;
    sprite = owner;
    JSONValue* definition = VornManagerOpenGL::instance.levelDefinition;
    const char* file = definition ? static_cast<const char*>(*definition->Get("ShadowTexture")) : nullptr;
    if (!file)
    {
        // Once a run for the level's definition, whatever the number of sprites that cast one.
        WarningOncePrintf("%s: Sprite template \"%s\" casts a shadow but the level has no ShadowTexture\n",
                          definition ? definition->FileNameGet() : "no level is loaded",
                          owner->templateName ? owner->templateName : "");
        return false;
    }
    texture = TextureManagerOpenGL::instance.Load(file, 0, theAllocatorBitmapData, HEAP_DEFAULT, theFiles,
                                                  HEAP_TEMP);
    if (!texture || texture->WidthGet() <= 0)
    {
        return false;
    }
    VornManagerOpenGL::TextureParametersApply(texture);
    const float spriteWidth = owner->SizeInUnitsGet().x;
    // Fits the picture to the sprite's width and keeps its proportions: a 128 by 32 picture under
    // a sprite 64 wide gives k 0.5, width 64, depth 16 and the centring offset (-32, 0, -8).
    const float k = spriteWidth / static_cast<float>(texture->WidthGet());
    width = static_cast<float>(texture->WidthGet()) * k;
    depth = static_cast<float>(texture->HeightGet()) * k;
    offset = Point3<float>(-width / 2, 0.0f, -depth / 2);
    // False can leave the texture loaded; the caller runs Deinit to release it, as
    // VornSprite::ShadowCreate does.
    return width > 0.0f && depth > 0.0f;
}

void VornShadowCommon::Deinit()
{
    if (texture)
    {
        TextureManagerOpenGL::instance.Unload(texture);
        texture = nullptr;
    }
    sprite = nullptr;
    pieceCount = 0;
}

void VornShadowCommon::Update(unsigned)
{
    if (!sprite)
    {
        pieceCount = 0;
        return;
    }
    PiecesBuild(Point3<float>(sprite->position.x, sprite->position.y, sprite->depth), width, depth, offset);
}

void VornShadowCommon::PiecesBuild(const Point3<float>& position, float shadowWidth, float shadowDepth,
                                   const Point3<float>& shadowOffset)
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    // Cleared before any return, so no pieces of the last update survive.
    pieceCount = 0;
    VornCubeCommon* ground = world.CubeGet(position);
    if (!ground)
    {
        return;
    }
    visible = false;
    const float surface = ground->FaceUpAltitudeGet(position);
    const float floor = keepBelowSprite && position.y < surface ? position.y : surface;
    const float h = position.y - floor;
    const float cubeWidth = world.cubeSizeInUnits.x;
    const float cubeDepth = world.cubeSizeInUnits.y;
    // Rejects a sprite sunk deeper than 0.3 of a cube width. The size test is negated so that NaN
    // fails it too.
    if (h < -0.3f * cubeWidth || HEIGHT_MAX - h <= 0.0f || !(shadowWidth > 0.0f && shadowDepth > 0.0f) ||
        cubeWidth < 1.0f || cubeDepth < 1.0f)
    {
        return;
    }
    visible = true;
    // Height 25 gives s 0.75: a shadow 64 wide shrinks to 48, its offset goes from -32 to -24 so
    // it stays centred, and alpha becomes 191.
    const float s = (HEIGHT_MAX - h) / HEIGHT_MAX;
    // A sprite sunk below the floor has s above 1: its shadow is opaque, not brighter.
    color = ColorRGBA8(255, 255, 255, static_cast<unsigned char>(255.0f * std::fmin(s, 1.0f)));
    const float x0 = position.x + shadowOffset.x * s;
    const float z0 = position.z + shadowOffset.z * s;
    const float x1 = x0 + shadowWidth * s;
    const float z1 = z0 + shadowDepth * s;
    const float top = position.y + shadowOffset.y * s;
    int rows = 0;
    for (float zc = z0; zc < z1 && rows < CELL_STEPS_MAX; zc = CellStep(zc, cubeDepth), ++rows)
    {
        int columns = 0;
        for (float xc = x0; xc <= x1 && columns < CELL_STEPS_MAX; xc = CellStep(xc, cubeWidth), ++columns)
        {
            PieceAdd(xc, zc, floor, top, x0, z0, x1, z1);
        }
    }
}

void VornShadowCommon::PieceAdd(float x, float z, float floor, float top, float x0, float z0, float x1,
                                float z1)
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    VornCubeCommon* cube = world.CubeGet(Point3<float>(x, 0.0f, z));
    // The altitude test leaves out cubes whose top is more than 0.75 of a cube width above or
    // below the floor.
    if (pieceCount >= PIECE_COUNT_MAX || !cube || !cube->faceTextures[VornCubeCommon::FACE_TOP] ||
        std::fabs(floor - cube->FaceUpAltitudeGet()) > 0.75f * world.cubeSizeInUnits.x)
    {
        return;
    }
    const float minX = std::fmax(cube->vertices[0].x, x0);
    const float maxX = std::fmin(cube->vertices[2].x, x1);
    const float minZ = std::fmax(cube->vertices[1].z, z0);
    const float maxZ = std::fmin(cube->vertices[0].z, z1);
    auto corner = [&](float cx, float cz)
    {
        float altitude = cube->FaceUpAltitudeGet(Point3<float>(cx, 0.0f, cz));
        if (keepBelowSprite)
        {
            altitude = std::fmin(top, altitude);
        }
        return Point3<float>(cx, altitude + 0.1f, cz);
    };
    Piece& piece = pieces[pieceCount++];
    piece.a = corner(minX, minZ);
    piece.b = corner(maxX, minZ);
    piece.c = corner(minX, maxZ);
    piece.d = corner(maxX, maxZ);
    // Texture coordinates are the clipped edges as shares of the whole shadow, so neighbouring
    // pieces continue the picture. With a shadow from 80 to 144 on a cube from 100 to 200, s0 is
    // 20 / 64 = 0.3125 and s1 is 1.
    piece.s0 = (minX - x0) / (x1 - x0);
    piece.s1 = (maxX - x0) / (x1 - x0);
    piece.t0 = (minZ - z0) / (z1 - z0);
    piece.t1 = (maxZ - z0) / (z1 - z0);
}
} // namespace Velmora
