#pragma once
// The edges of a world cube and the points the games stand things on: its left and right x,
// its front (+z) and back z, the altitude of each top corner and of the middle of each top edge,
// the mean altitude of its four top corners, and the stand point at its top near the front face.
// Null cubes are not allowed. Main thread only (reads the cube).

#include "Point3.h"
#include "Vorn/VornCubeCommon.h"

namespace Velmora
{
class CubeTop
{
public:
    // How far in front of the front face a sprite stands, so it is drawn before the cube.
    static constexpr float STAND_DEPTH_OFFSET = 4.01f;

    static float LeftGet(const VornCubeCommon* cube) { return cube->vertices[0].x; }
    static float RightGet(const VornCubeCommon* cube) { return cube->vertices[3].x; }
    static float FrontGet(const VornCubeCommon* cube) { return cube->vertices[0].z; }
    static float BackGet(const VornCubeCommon* cube) { return cube->vertices[1].z; }
    // The top corners' altitudes (corners 0 front-left, 1 back-left, 2 back-right, 3 front-right).
    static float FrontLeftTopGet(const VornCubeCommon* cube) { return cube->vertices[0].y; }
    static float BackLeftTopGet(const VornCubeCommon* cube) { return cube->vertices[1].y; }
    static float BackRightTopGet(const VornCubeCommon* cube) { return cube->vertices[2].y; }
    static float FrontRightTopGet(const VornCubeCommon* cube) { return cube->vertices[3].y; }
    // The top face's altitude at the middle of each edge.
    static float RightEdgeTopGet(const VornCubeCommon* cube) { return cube->FaceUpRightAltitudeGet(); }
    static float LeftEdgeTopGet(const VornCubeCommon* cube) { return cube->FaceUpLeftAltitudeGet(); }
    static float BackEdgeTopGet(const VornCubeCommon* cube) { return cube->FaceUpBackAltitudeGet(); }
    static float FrontEdgeTopGet(const VornCubeCommon* cube) { return cube->FaceUpFrontAltitudeGet(); }
    static float MiddleXGet(const VornCubeCommon* cube) { return (LeftGet(cube) + RightGet(cube)) * 0.5f; }
    static float MiddleZGet(const VornCubeCommon* cube) { return (FrontGet(cube) + BackGet(cube)) * 0.5f; }
    // The mean altitude of the four top corners.
    static float MeanTopGet(const VornCubeCommon* cube)
    {
        return (cube->vertices[0].y + cube->vertices[1].y + cube->vertices[2].y + cube->vertices[3].y) *
               0.25f;
    }
    // (middle x, mean top altitude, front z - STAND_DEPTH_OFFSET).
    static Point3<float> StandPointGet(const VornCubeCommon* cube)
    {
        return Point3<float>(MiddleXGet(cube), MeanTopGet(cube), FrontGet(cube) - STAND_DEPTH_OFFSET);
    }
};
} // namespace Velmora
