/*
 * Answers, for one side of a cube, whether the step to the neighbour can be crossed and whether a
 * point lies in the strip along that side. The table ROWS holds what differs between sides: how to
 * find the neighbour, which two heights to compare and which spans bound the strip. The methods
 * are shared and work from the row they are called on.
 */
#include "CubeNeighbour.h"

#include "CubeTop.h"
#include "DusmereIds.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerCommon.h"

#include <cmath>

namespace Velmora
{
namespace
{
// Strips span every height a hero reaches.
const float STRIP_LOW = -500.0f;
const float STRIP_HIGH = 500.0f;

// Whether v lies in the span along a cube whose low edge is at `from` and high edge at `to`.
bool SpanHoldsCheck(CubeNeighbour::Span span, float from, float to, float padding, float size, float v)
{
    // Spans include their low end and exclude their high end. For a cube from 100 to 200 with
    // padding 10, the low strip holds 100 up to but not 110, and the high strip 190 up to but not
    // 200.
    switch (span)
    {
        case CubeNeighbour::SPAN_LOW_EDGE:
            return from <= v && v < from + padding;
        case CubeNeighbour::SPAN_HIGH_EDGE:
            return to - padding <= v && v < to;
        case CubeNeighbour::SPAN_WHOLE:
            break;
    }
    return from <= v && v < from + size;
}
} // namespace

// The rows must stay in the order of the Side enum, which callers use as the index. Each row
// compares opposite edges or corners, because those are the ones that touch.
const CubeNeighbour CubeNeighbour::ROWS[SIDE_COUNT] = {
    {&VornManagerCommon::AdjacentRightCubeGet, CubeTop::RightEdgeTopGet, CubeTop::LeftEdgeTopGet,
     SPAN_HIGH_EDGE, SPAN_WHOLE},
    {&VornManagerCommon::AdjacentLeftCubeGet, CubeTop::LeftEdgeTopGet, CubeTop::RightEdgeTopGet,
     SPAN_LOW_EDGE, SPAN_WHOLE},
    {&VornManagerCommon::AdjacentBackCubeGet, CubeTop::BackEdgeTopGet, CubeTop::FrontEdgeTopGet, SPAN_WHOLE,
     SPAN_LOW_EDGE},
    {&VornManagerCommon::AdjacentFrontCubeGet, CubeTop::FrontEdgeTopGet, CubeTop::BackEdgeTopGet, SPAN_WHOLE,
     SPAN_HIGH_EDGE},
    {&VornManagerCommon::AdjacentBackLeftCubeGet, CubeTop::BackLeftTopGet, CubeTop::FrontRightTopGet,
     SPAN_LOW_EDGE, SPAN_LOW_EDGE},
    {&VornManagerCommon::AdjacentBackRightCubeGet, CubeTop::BackRightTopGet, CubeTop::FrontLeftTopGet,
     SPAN_HIGH_EDGE, SPAN_LOW_EDGE},
    {&VornManagerCommon::AdjacentFrontLeftCubeGet, CubeTop::FrontLeftTopGet, CubeTop::BackRightTopGet,
     SPAN_LOW_EDGE, SPAN_HIGH_EDGE},
    {&VornManagerCommon::AdjacentFrontRightCubeGet, CubeTop::FrontRightTopGet, CubeTop::BackLeftTopGet,
     SPAN_HIGH_EDGE, SPAN_HIGH_EDGE},
};

VornCubeCommon* CubeNeighbour::NeighbourGet(VornManagerCommon& world, VornCubeCommon* cube) const
{
    return (world.*neighbourGet)(cube);
}

bool CubeNeighbour::StepTooHighCheck(VornManagerCommon& world, VornCubeCommon* cube, float maxChange) const
{
    const VornCubeCommon* neighbour = NeighbourGet(world, cube);
    return !neighbour || DusmereIds::StepTooHighCheck(hereTopGet(cube), thereTopGet(neighbour), maxChange);
}

bool CubeNeighbour::StepWalkableCheck(VornManagerCommon& world, VornCubeCommon* cube, float maxChange) const
{
    const VornCubeCommon* neighbour = NeighbourGet(world, cube);
    // The exact opposite of StepTooHighCheck: a step equal to maxChange is still walkable. The
    // neighbour is tested first because its height cannot be read when it is null.
    return neighbour && !DusmereIds::StepTooHighCheck(hereTopGet(cube), thereTopGet(neighbour), maxChange);
}

bool CubeNeighbour::StripHoldsCheck(const VornCubeCommon* cube, float padding, float sizeX, float sizeZ,
                                    const Point3<float>& p) const
{
    return SpanHoldsCheck(spanX, CubeTop::LeftGet(cube), CubeTop::RightGet(cube), padding, sizeX, p.x) &&
           STRIP_LOW <= p.y && p.y < STRIP_HIGH &&
           SpanHoldsCheck(spanZ, CubeTop::BackGet(cube), CubeTop::FrontGet(cube), padding, sizeZ, p.z);
}
} // namespace Velmora
