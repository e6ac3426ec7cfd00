/*
 * Builds a block with eight corner altitudes on a grid cell, reads altitudes off its sloping faces
 * and picks the sides worth drawing. Edits made through OffsetApply end in VerticesSet, which
 * derives corner x and z and the bounds afresh from gridIndex and the world manager's grid. The
 * edge getters feed FacesVisibleGet, which compares this cube's edges with its neighbours', and
 * Draw passes the chosen faces to the derived class's DrawFace. Init changes gridIndex without
 * moving the corners, so VerticesSet has to follow it to put the cube on its new cell.
 */
#include "Vorn/VornCubeCommon.h"

#include "Debug.h"
#include "JSONValue.h"
#include "Vorn/VornCamera.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornTexture.h"

#include <cmath>
#include <cstring>

namespace Velmora
{
namespace
{
// The altitude at t along an edge from a (value ya) to b (value yb); ya for a zero-length edge.
float Slope(float ya, float yb, float a, float b, float t)
{
    float length = b - a;
    if (length == 0.0f)
    {
        return ya;
    }
    // The span may run backwards, as z does from front to back: from 0 at a = 100 to 50 at b = 0,
    // t = 75 gives 0 + (-25) * 50 / -100 = 12.5.
    return ya + (t - a) * (yb - ya) / length;
}
} // namespace

VornCubeCommon::VornCubeCommon()
{
    // gridIndex still has its default of 0 here, so the corners stand on that cell until
    // VerticesSet runs again after Init.
    VerticesSet(1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

void VornCubeCommon::Init(int index, JSONValue* cubeTemplate)
{
    removeRequested = false;
    gridIndex = index;
    templateName = *cubeTemplate->Get("Name");
    templateNumber = VornManagerCommon::TemplateNumberRead(cubeTemplate);
    color = COLOR_RGBA8_WHITE;
    // Runs before the early return below, so a second Init with a template lacking a list leaves
    // no old textures, and TexturesCreate never overwrites a live pointer.
    TexturesDelete();
    const char* list = *cubeTemplate->Get("Textures");
    // A template's faults once a run for its file, whatever the number of cubes made of it.
    const char* file = cubeTemplate->FileNameGet();
    if (!list)
    {
        WarningOncePrintf("Cube textures not defined for \"%s\" in %s\n", templateName ? templateName : "",
                          file);
        return;
    }
    // Without a level textures document the cube stays untextured and no warning is given.
    JSONValue* texturesDocument = VornManagerOpenGL::instance.levelTextures;
    if (texturesDocument)
    {
        TexturesCreate(list, texturesDocument, file);
    }
}

void VornCubeCommon::TexturesCreate(const char* list, JSONValue* texturesDocument, const char* file)
{
    const char* next = list;
    int face = 0;
    // Names are separated by '|' and taken in the order of Face; anything after the sixth is
    // ignored. An empty name or "NULL" uses up its place but makes no texture: "a|NULL||b"
    // textures the top and the front, then warns that 4 of six are named.
    for (; face < FACE_COUNT && next; ++face)
    {
        const char* bar = strchr(next, '|');
        size_t length = bar ? static_cast<size_t>(bar - next) : strlen(next);
        // The token needs a byte for its terminator, so 255 bytes is the longest name. A longer
        // one leaves only its own face bare, and the walk goes on.
        if (length >= TEXTURE_NAME_SIZE)
        {
            WarningOncePrintf("%s: Cube template \"%s\": texture name %d is too long\n", file,
                              templateName ? templateName : "", face);
        }
        else if (length && !(length == 4 && !strncmp(next, "NULL", 4)))
        {
            char token[TEXTURE_NAME_SIZE];
            memcpy(token, next, length);
            token[length] = 0;
            faceTextures[face] = new VornTexture;
            faceTextures[face]->Init(texturesDocument, token);
        }
        // A bar at the very end leaves next on an empty string, not null, so "a|" counts as two
        // names.
        next = bar ? bar + 1 : nullptr;
    }
    if (face < FACE_COUNT)
    {
        WarningOncePrintf("%s: Cube template \"%s\" names %d of six textures\n", file,
                          templateName ? templateName : "", face);
    }
}

void VornCubeCommon::TexturesDelete()
{
    for (VornTexture*& texture : faceTextures)
    {
        if (texture)
        {
            texture->Deinit();
            delete texture;
            // Clearing the pointer is what lets this run again from Init or a repeated Deinit
            // without a double delete.
            texture = nullptr;
        }
    }
}

void VornCubeCommon::Deinit()
{
    TexturesDelete();
}

void VornCubeCommon::Update(unsigned dt)
{
    for (VornTexture* texture : faceTextures)
    {
        if (texture)
        {
            texture->Update(dt);
        }
    }
}

bool VornCubeCommon::FlushCheck(VornCubeCommon* neighbour, float neighbourTop, float neighbourBottom,
                                float top, float bottom)
{
    // The altitudes passed in are taken at the middle of each edge. Tops at 100 and 100.0005 count
    // as flush, 100 and 100.01 do not. A neighbour without a front texture hides nothing.
    return neighbour && std::fabs(neighbourTop - top) <= FLUSH_TOLERANCE &&
           std::fabs(neighbourBottom - bottom) <= FLUSH_TOLERANCE && neighbour->faceTextures[FACE_FRONT];
}

unsigned VornCubeCommon::FacesVisibleGet(float eyeX)
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    unsigned faces = 0;
    // The top needs neither an eye test nor a neighbour test. The bottom and back faces never get
    // a bit, even when they have textures.
    if (faceTextures[FACE_TOP])
    {
        faces |= 1u << FACE_TOP;
    }
    // The comparison is strict: with the left side at x = 100 the face can show for an eye at 99,
    // but not at 100, where it is seen edge-on.
    if (faceTextures[FACE_LEFT] && vertices[0].x > eyeX)
    {
        VornCubeCommon* left = world.AdjacentLeftCubeGet(this);
        // The neighbour's right edge touches this cube's left edge, so opposite getters are
        // paired. The null test must come first, because the arguments already read through left
        // before FlushCheck can test it.
        if (!(left && FlushCheck(left, left->FaceUpRightAltitudeGet(), left->FaceDownRightAltitudeGet(),
                                 FaceUpLeftAltitudeGet(), FaceDownLeftAltitudeGet())))
        {
            faces |= 1u << FACE_LEFT;
        }
    }
    if (faceTextures[FACE_FRONT])
    {
        VornCubeCommon* front = world.AdjacentFrontCubeGet(this);
        if (!(front && FlushCheck(front, front->FaceUpBackAltitudeGet(), front->FaceDownBackAltitudeGet(),
                                  FaceUpFrontAltitudeGet(), FaceDownFrontAltitudeGet())))
        {
            faces |= 1u << FACE_FRONT;
        }
    }
    if (faceTextures[FACE_RIGHT] && eyeX > vertices[2].x)
    {
        VornCubeCommon* right = world.AdjacentRightCubeGet(this);
        if (!(right && FlushCheck(right, right->FaceUpLeftAltitudeGet(), right->FaceDownLeftAltitudeGet(),
                                  FaceUpRightAltitudeGet(), FaceDownRightAltitudeGet())))
        {
            faces |= 1u << FACE_RIGHT;
        }
    }
    return faces;
}

void VornCubeCommon::Draw()
{
    unsigned faces = FacesVisibleGet(VornCamera::instance.eye.x);
    if (faces & (1u << FACE_TOP))
    {
        // Corners are given in triangle strip order; for the sides that is top, bottom, top,
        // bottom. SLOT_CORNERS in VornCubeFaceBuffer.cpp repeats these lists, so a change here has
        // to be made there too.
        DrawFace(FACE_TOP, 1, 0, 2, 3);
    }
    if (faces & (1u << FACE_LEFT))
    {
        DrawFace(FACE_LEFT, 1, 5, 0, 4);
    }
    if (faces & (1u << FACE_FRONT))
    {
        DrawFace(FACE_FRONT, 0, 4, 3, 7);
    }
    if (faces & (1u << FACE_RIGHT))
    {
        DrawFace(FACE_RIGHT, 3, 7, 2, 6);
    }
}

void VornCubeCommon::VerticesSet(float a0, float a1, float a2, float a3, float a4, float a5, float a6,
                                 float a7)
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const Point2<float> origin = world.CubeOriginGet(gridIndex);
    const Point2<float> size = world.cubeSizeInUnits;
    const float altitudes[8] = {a0, a1, a2, a3, a4, a5, a6, a7};
    // Both calls use the same origin and size, so each bottom corner lies straight below its top
    // one and the sides stay vertical.
    TopCornersPlace(altitudes, origin, size, vertices);
    TopCornersPlace(altitudes + 4, origin, size, vertices + 4);
    float lowest = altitudes[0];
    float highest = altitudes[0];
    for (float altitude : altitudes)
    {
        lowest = altitude < lowest ? altitude : lowest;
        highest = altitude > highest ? altitude : highest;
    }
    // The box takes its position first, then its extents; the y of a Point2 is the world's z here.
    // With a top of 50, 100, 100, 50 over a bottom of 0 it starts at 0 and is 100 high.
    bounds = Box3<float>(origin.x, lowest, origin.y, size.x, highest - lowest, size.y);
}

void VornCubeCommon::VerticesSet(int a0, int a1, int a2, int a3, int a4, int a5, int a6, int a7)
{
    VerticesSet(float(a0), float(a1), float(a2), float(a3), float(a4), float(a5), float(a6), float(a7));
}

void VornCubeCommon::VerticesGet(float* out) const
{
    for (int i = 0; i < 8; ++i)
    {
        out[i] = vertices[i].y;
    }
}

void VornCubeCommon::TopCornersPlace(const float altitudes[4], const Point2<float>& origin,
                                     const Point2<float>& size, Point3<float> corners[4])
{
    // For origin (100, 200) and size 100 by 100, corner 0 gets x 100 and z 300, and corner 2 gets
    // x 200 and z 200.
    const float xs[4] = {origin.x, origin.x, origin.x + size.x, origin.x + size.x};
    const float zs[4] = {origin.y + size.y, origin.y, origin.y, origin.y + size.y};
    for (int i = 0; i < 4; ++i)
    {
        corners[i] = Point3<float>(xs[i], altitudes[i], zs[i]);
    }
}

float VornCubeCommon::TopAltitudeGet(const Point3<float> corners[4], const Point3<float>& point)
{
    const Point3<float>* v = corners;
    // The top is taken to slope along one axis only, and corner 2's altitude is never read.
    // Altitudes 0, 0, 100, 100 over x from 0 to 100 give 25 at x = 25.
    if (v[0].y == v[1].y)
    {
        return Slope(v[0].y, v[3].y, v[0].x, v[3].x, point.x);
    }
    return Slope(v[0].y, v[1].y, v[0].z, v[1].z, point.z);
}

float VornCubeCommon::TopAltitudeGet(const Point3<float> corners[4], TopPoint where)
{
    const Point3<float>* v = corners;
    switch (where)
    {
        case TOP_RIGHT_EDGE:
            return TopAltitudeGet(v, Point3<float>(v[3].x, 0.0f, (v[2].z + v[3].z) * 0.5f));
        case TOP_LEFT_EDGE:
            return TopAltitudeGet(v, Point3<float>(v[0].x, 0.0f, (v[0].z + v[1].z) * 0.5f));
        case TOP_BACK_EDGE:
            return TopAltitudeGet(v, Point3<float>((v[1].x + v[2].x) * 0.5f, 0.0f, v[1].z));
        case TOP_FRONT_EDGE:
            return TopAltitudeGet(v, Point3<float>((v[0].x + v[3].x) * 0.5f, 0.0f, v[0].z));
        case TOP_MIDDLE:
            // The middle is computed after the switch, so a value outside the enumerators gets the
            // same answer.
            break;
    }
    return TopAltitudeGet(v, Point3<float>((v[0].x + v[3].x) * 0.5f, 0.0f, (v[0].z + v[1].z) * 0.5f));
}

float VornCubeCommon::FaceUpAltitudeGet(const Point3<float>& point) const
{
    return TopAltitudeGet(vertices, point);
}

float VornCubeCommon::FaceDownAltitudeGet(const Point3<float>& point) const
{
    const Point3<float>* v = vertices;
    // The limits are inclusive because the edge getters ask for points lying exactly on the
    // border. Back corners have the smaller z, hence corner 5 as the lower limit. A NaN coordinate
    // fails the comparisons and counts as outside.
    if (!(v[4].x <= point.x && point.x <= v[7].x && v[5].z <= point.z && point.z <= v[4].z))
    {
        WarningPrintf("VornCubeCommon::FaceDownAltitudeGet -- position is not within the cube.");
        return OUTSIDE_ALTITUDE;
    }
    if (v[4].y != v[5].y)
    {
        return Slope(v[4].y, v[5].y, v[4].z, v[5].z, point.z);
    }
    return Slope(v[4].y, v[7].y, v[4].x, v[7].x, point.x);
}

float VornCubeCommon::FaceUpAltitudeGet() const
{
    return TopAltitudeGet(vertices, TOP_MIDDLE);
}

float VornCubeCommon::FaceUpRightAltitudeGet() const
{
    return TopAltitudeGet(vertices, TOP_RIGHT_EDGE);
}

float VornCubeCommon::FaceUpLeftAltitudeGet() const
{
    return TopAltitudeGet(vertices, TOP_LEFT_EDGE);
}

float VornCubeCommon::FaceUpBackAltitudeGet() const
{
    return TopAltitudeGet(vertices, TOP_BACK_EDGE);
}

float VornCubeCommon::FaceUpFrontAltitudeGet() const
{
    return TopAltitudeGet(vertices, TOP_FRONT_EDGE);
}

float VornCubeCommon::FaceDownAltitudeGet() const
{
    return FaceDownAltitudeGet(
        Point3<float>((vertices[4].x + vertices[7].x) * 0.5f, 0.0f, (vertices[4].z + vertices[5].z) * 0.5f));
}

float VornCubeCommon::FaceDownRightAltitudeGet() const
{
    return FaceDownAltitudeGet(Point3<float>(vertices[7].x, 0.0f, (vertices[6].z + vertices[7].z) * 0.5f));
}

float VornCubeCommon::FaceDownLeftAltitudeGet() const
{
    return FaceDownAltitudeGet(Point3<float>(vertices[4].x, 0.0f, (vertices[4].z + vertices[5].z) * 0.5f));
}

float VornCubeCommon::FaceDownBackAltitudeGet() const
{
    return FaceDownAltitudeGet(Point3<float>((vertices[5].x + vertices[6].x) * 0.5f, 0.0f, vertices[5].z));
}

float VornCubeCommon::FaceDownFrontAltitudeGet() const
{
    return FaceDownAltitudeGet(Point3<float>((vertices[4].x + vertices[7].x) * 0.5f, 0.0f, vertices[4].z));
}

void VornCubeCommon::OffsetApply(unsigned corners, float offset)
{
    float a[8];
    for (int i = 0; i < 8; ++i)
    {
        // In the mask 0x30 bits 4 and 5 are set, so only the two left bottom corners move; 0x0F is
        // the whole top and 0xF0 the whole bottom. Passing all eight altitudes to VerticesSet
        // keeps the bounds in step with the edit.
        a[i] = vertices[i].y + ((corners >> i) & 1u ? offset : 0.0f);
    }
    VerticesSet(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
}

void VornCubeCommon::FaceUpAltitudeOffsetSet(float offset)
{
    OffsetApply(0x0Fu, offset);
}

void VornCubeCommon::FaceDownAltitudeLeftOffsetSet(float offset)
{
    OffsetApply(0x30u, offset);
}

void VornCubeCommon::FaceDownAltitudeRightOffsetSet(float offset)
{
    OffsetApply(0xC0u, offset);
}

void VornCubeCommon::FaceDownAltitudeOffsetSet(float offset)
{
    OffsetApply(0xF0u, offset);
}

void VornCubeCommon::FaceAltitudeOffsetSet(float offset)
{
    OffsetApply(0xFFu, offset);
}

void VornCubeCommon::FaceUpBackOffsetSet(float offset)
{
    OffsetApply(0x03u, offset);
}

void VornCubeCommon::FaceDownBackOffsetSet(float offset)
{
    OffsetApply(0x30u, offset);
}

void VornCubeCommon::FaceBackOffsetSet(float offset)
{
    OffsetApply(0x33u, offset);
}

void VornCubeCommon::FaceUpRotate()
{
    float last = vertices[3].y;
    // Counting down reads each altitude before it is overwritten; last saves the one that wraps
    // round. 0, 0, 50, 50 becomes 50, 0, 0, 50, so a ramp high on the right is then high at the
    // front. The same four values remain, so the lowest and highest in bounds still hold.
    for (int i = 3; i > 0; --i)
    {
        vertices[i].y = vertices[i - 1].y;
    }
    vertices[0].y = last;
}

void VornCubeCommon::FaceDownRotate()
{
    float last = vertices[7].y;
    for (int i = 7; i > 4; --i)
    {
        vertices[i].y = vertices[i - 1].y;
    }
    vertices[4].y = last;
}

void VornCubeCommon::Rotate()
{
    FaceUpRotate();
    FaceDownRotate();
}

Point3<float> VornCubeCommon::CentreGet() const
{
    // The y is that of the top face, not of the block's middle: a ramp of 0, 0, 100, 100 gives 50
    // whatever the bottom altitudes are.
    return Point3<float>((vertices[0].x + vertices[3].x) * 0.5f,
                         (vertices[0].y + vertices[1].y + vertices[2].y + vertices[3].y) * 0.25f,
                         (vertices[0].z + vertices[1].z) * 0.5f);
}
} // namespace Velmora
