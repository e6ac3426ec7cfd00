#pragma once
// The eight neighbours of a world cube, one row each: where the world manager finds the
// neighbour, the altitude of the shared edge or corner on the cube and on the neighbour, and the
// guard strip of the cube along that edge or corner (its x and z spans: the low edge, the high
// edge or the whole cube) where the hero may not stand when the step there is too high or there
// is no neighbour. Player::CanMove checks all eight, Animal::CanMove the right and left ones.
// Main thread only (reads the world manager's cubes).
//
// Failures: none; a missing neighbour is a step too high (and never walkable).

#include "Point3.h"

namespace Velmora
{
class VornCubeCommon;
class VornManagerCommon;

struct CubeNeighbour
{
    enum Side
    {
        RIGHT = 0,
        LEFT,
        BACK,
        FRONT,
        BACK_LEFT,
        BACK_RIGHT,
        FRONT_LEFT,
        FRONT_RIGHT,
        SIDE_COUNT
    };
    // A strip's extent along one axis.
    enum Span
    {
        SPAN_LOW_EDGE,  // from the cube's left (back) edge, padding wide
        SPAN_HIGH_EDGE, // up to the cube's right (front) edge, padding wide
        SPAN_WHOLE      // from the left (back) edge, a cube's size
    };
    // In the order the hero's test takes them.
    static const CubeNeighbour ROWS[SIDE_COUNT];

    // The neighbour on this side, or null.
    VornCubeCommon* NeighbourGet(VornManagerCommon& world, VornCubeCommon* cube) const;
    // No neighbour, or a step between the shared edge's (corner's) altitudes above maxChange.
    bool StepTooHighCheck(VornManagerCommon& world, VornCubeCommon* cube, float maxChange) const;
    // A neighbour, and a step between the altitudes of at most maxChange.
    bool StepWalkableCheck(VornManagerCommon& world, VornCubeCommon* cube, float maxChange) const;
    // Whether p lies in the cube's guard strip on this side, padding wide, at any height a hero
    // reaches; size is the world's cube size (x width, y depth).
    bool StripHoldsCheck(const VornCubeCommon* cube, float padding, float sizeX, float sizeZ,
                         const Point3<float>& p) const;

    VornCubeCommon* (VornManagerCommon::*neighbourGet)(VornCubeCommon* cube);
    float (*hereTopGet)(const VornCubeCommon* cube);
    float (*thereTopGet)(const VornCubeCommon* neighbour);
    Span spanX;
    Span spanZ;
};
} // namespace Velmora
