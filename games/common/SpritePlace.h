#pragma once
// World-sprite steps every game object repeats: its world point (x, altitude y, depth z), the
// games' point-in-box and box-overlap rules on collision boxes, parking out of play and
// releasing to the world manager. Null sprites are ignored (false, or the origin). Main thread
// only.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class SpritePlace
{
public:
    // (x, altitude, depth) of the sprite; the origin for null.
    static Point3<float> PositionGet(const VornSprite* sprite);
    static void PositionSet(VornSprite* sprite, const Point3<float>& point);
    // Whether point lies inside the sprite's collision box (lower bound included, upper not).
    static bool PointInsideCheck(const Point3<float>& point, const VornSprite* sprite);
    // Whether the two collision boxes overlap strictly on every axis.
    static bool OverlapCheck(const VornSprite* a, const VornSprite* b);
    // Moves the sprite to where objects out of play wait.
    static void Park(VornSprite* sprite, const Point3<float>& outOfPlay);
    // Hidden, no collisions, marked for removal; the world manager deletes it.
    static void Release(VornSprite* sprite);
    // A new sprite from the level's sprite template of that Number (or name) with the world
    // manager's sprite file, put in its sprite table. A missing template gives a sprite without
    // animation (the sprite's own warning), never null.
    static VornSprite* Create(int templateNumber);
    static VornSprite* Create(const char* templateName);
    // A new sprite without animation, hidden at outOfPlay, put in the sprite table.
    static VornSprite* CreateParked(const Point3<float>& outOfPlay);
    // The sprite made again from another template at the same point (visible, scale 1, white,
    // nothing of the old look); its Number is the one asked for, also when the template is
    // missing. Null is ignored.
    static void TemplateSet(VornSprite* sprite, int templateNumber);
};
} // namespace Velmora
