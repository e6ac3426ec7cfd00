#pragma once
// One cell of the world's grid: a block with eight corners of their own altitude (a flat block,
// a ramp or a wedge), up to six face textures, altitude queries and edits, and the face culling
// of the draw. Corners 0 to 3 are the top face (front-left, back-left, back-right, front-right;
// front is +z), 4 to 7 the bottom corners under them. Corner x and z always follow the cube's
// cell in the world manager's grid. Created with new and deleted by the world manager after
// Deinit. Main thread only.
//
// Init never fails: a template without a "Textures" string gives a cube without textures (with a
// warning), fewer than six names leave the missing faces without texture; each warning once a run
// for the template's file, whatever the number of cubes made of it. The altitude queries
// never divide by zero: a zero-size footprint gives the altitude of corner 0 (top) or 4
// (bottom). Deinit may be called any number of times.

#include "Box3.h"
#include "ColorRGBA8.h"
#include "Point2.h"
#include "Point3.h"

namespace Velmora
{
class JSONValue;
class VornTexture;

class VornCubeCommon
{
public:
    enum Face
    {
        FACE_TOP = 0,
        FACE_BOTTOM = 1,
        FACE_LEFT = 2,
        FACE_FRONT = 3,
        FACE_RIGHT = 4,
        FACE_BACK = 5,
        FACE_COUNT = 6
    };
    // Token size of the texture names and of the "Textures" text.
    static const int TEXTURE_NAME_SIZE = 256;
    // Altitudes of two edges closer than this are flush.
    static constexpr float FLUSH_TOLERANCE = 0.001f;
    // The bottom query's answer outside the cube.
    static constexpr float OUTSIDE_ALTITUDE = -9999.0f;

    // No name and no textures; corners on the cube's cell, top at 1, bottom at 0.
    VornCubeCommon();
    // Virtual so that deleting a moving cube through the grid's pointer runs its own destructor.
    virtual ~VornCubeCommon() {}
    VornCubeCommon(const VornCubeCommon&) = delete;
    VornCubeCommon& operator=(const VornCubeCommon&) = delete;

    // Takes the template's name, number and textures; the corners are not moved.
    virtual void Init(int gridIndex, JSONValue* cubeTemplate);
    // Deletes every face texture.
    virtual void Deinit();
    // Advances every face texture.
    virtual void Update(unsigned dt);
    // Draws the faces that FacesVisibleGet gives for the camera's eye.
    virtual void Draw();
    virtual void DrawFace(Face face, int c0, int c1, int c2, int c3) = 0;

    // Bit (1 << face) for every face the draw shows with the eye at x eyeX: the top, the left
    // and right sides when the eye is beyond them, the front, each side only when no flush
    // neighbour with a front texture hides it. Uses the world manager's grid; draws nothing.
    unsigned FacesVisibleGet(float eyeX);

    // The eight altitudes (top corners 0 to 3, then bottom corners 4 to 7); places the corners
    // on the cube's cell and recomputes bounds.
    void VerticesSet(float a0, float a1, float a2, float a3, float a4, float a5, float a6, float a7);
    void VerticesSet(int a0, int a1, int a2, int a3, int a4, int a5, int a6, int a7);
    // Writes the eight altitudes to out[0..7].
    void VerticesGet(float* out) const;

    // The points of the top face the Face Up getters read: its middle and the middle of each edge.
    enum TopPoint
    {
        TOP_MIDDLE,
        TOP_RIGHT_EDGE,
        TOP_LEFT_EDGE,
        TOP_BACK_EDGE,
        TOP_FRONT_EDGE
    };
    // The top corners of a cube of the given top altitudes (front-left, back-left, back-right,
    // front-right) standing on the cell at origin, of width size.x and depth size.y, where
    // VerticesSet places them: what a level check reads of a map cell without making a cube.
    static void TopCornersPlace(const float altitudes[4], const Point2<float>& origin,
                                const Point2<float>& size, Point3<float> corners[4]);
    // The top face's altitude at the point's x and z over top corners placed so (no bounds check):
    // along x when the left corners stand level, else along z.
    static float TopAltitudeGet(const Point3<float> corners[4], const Point3<float>& point);
    static float TopAltitudeGet(const Point3<float> corners[4], TopPoint where);

    // Top-face altitude at the point's x and z (no bounds check).
    float FaceUpAltitudeGet(const Point3<float>& point) const;
    // Bottom-face altitude inside the footprint; OUTSIDE_ALTITUDE with a warning outside.
    float FaceDownAltitudeGet(const Point3<float>& point) const;
    float FaceUpAltitudeGet() const;
    float FaceUpRightAltitudeGet() const;
    float FaceUpLeftAltitudeGet() const;
    float FaceUpBackAltitudeGet() const;
    float FaceUpFrontAltitudeGet() const;
    float FaceDownAltitudeGet() const;
    float FaceDownRightAltitudeGet() const;
    float FaceDownLeftAltitudeGet() const;
    float FaceDownBackAltitudeGet() const;
    float FaceDownFrontAltitudeGet() const;

    void FaceUpAltitudeOffsetSet(float offset);
    void FaceDownAltitudeLeftOffsetSet(float offset);
    void FaceDownAltitudeRightOffsetSet(float offset);
    void FaceDownAltitudeOffsetSet(float offset);
    void FaceAltitudeOffsetSet(float offset);
    void FaceUpBackOffsetSet(float offset);
    void FaceDownBackOffsetSet(float offset);
    void FaceBackOffsetSet(float offset);
    // Altitudes move one corner on; corners and bounds are left as they are.
    void FaceUpRotate();
    void FaceDownRotate();
    void Rotate();

    // (mean x of corners 0 and 3, mean top altitude, mean z of corners 0 and 1).
    Point3<float> CentreGet() const;

    const char* templateName = nullptr;
    int templateNumber = 0;
    bool removeRequested = false;
    int gridIndex = 0;
    Point3<float> vertices[8];
    VornTexture* faceTextures[FACE_COUNT] = {};
    ColorRGBA8 color = COLOR_RGBA8_WHITE;
    Box3<float> bounds;

private:
    // Adds offset to the altitudes of the corners whose bit is set (bit i = corner i).
    void OffsetApply(unsigned corners, float offset);
    void TexturesDelete();
    // file: the template's, named by its warnings.
    void TexturesCreate(const char* list, JSONValue* texturesDocument, const char* file);
    // Whether neighbour is flush with this cube along the shared edge (top and bottom) and has a
    // front texture.
    static bool FlushCheck(VornCubeCommon* neighbour, float neighbourTop, float neighbourBottom, float top,
                           float bottom);
};
} // namespace Velmora
