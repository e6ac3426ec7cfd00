#pragma once
// A barrel a monkey throws: a world sprite of the template "SpriteTemplate111" that fades in,
// glides from cube to cube (one cube per BARREL_MOVEMENT_DURATION), falls under
// "PlayerGravity", lands on a surface within 3 units of it, puffs dust behind it while it rolls
// on the ground and leaves play once it has fallen below -500. A forward barrel rolls straight
// towards +z; the others pick a random neighbour that is not higher, not the one they came
// from and within a walkable drop, or roll on the way they came when there is none. The
// playing screen keeps 32 of them per level in a pool. Main thread only.
//
// Failures: without the template (a null sprite) a barrel still moves and falls but shows
// nothing. A barrel activated where no front neighbour exists starts a glide of zero length at
// its point. Deinit releases the sprite to the world manager (hidden, no collisions, removal
// asked) and may be called any number of times.

#include "ColorRGBA8.h"
#include "Point3.h"
#include "TimedTransition.h"

namespace Velmora
{
class VornCubeCommon;
class VornSprite;

class Barrel
{
public:
    // The name of the barrels' sprite template.
    static const char* const TEMPLATE_NAME;
    // A barrel below this altitude has fallen out of the world.
    static constexpr float FALL_LIMIT = -500.0f;
    // A barrel this close to the surface under it lands on it.
    static constexpr float LANDING_DISTANCE = 3.0f;
    // Dust puffs appear this far behind the barrel.
    static constexpr float DUST_DEPTH_OFFSET = 3.0f;

    Barrel() {}
    Barrel(const Barrel&) = delete;
    Barrel& operator=(const Barrel&) = delete;

    // A new hidden sprite of the template at the origin, not active, a finished glide there.
    void Init();
    void Deinit();
    // Thrown from p: shown there, transparent, active, its first glide to the middle of the top
    // of the cube in front of p's cube (of zero length without one).
    void Activate(const Point3<float>& p, bool forward);
    // False also hides the sprite.
    void ActiveSet(bool active);
    // One slice of an active barrel: fade-in, the fall-out check, the glide, gravity and
    // landing, the next glide when this one ended, and dust.
    void Update(unsigned ms);
    // The end of the next glide (see the class paragraph); it becomes the start of the one after.
    Point3<float> NextPositionGet();

    VornSprite* sprite = nullptr;
    ColorRGBA8 color;
    // Milliseconds since the last dust puff.
    unsigned dustTime = 0;
    float velocityY = 0.0f;
    bool active = false;
    TimedTransitionLinear<Point3<float>> movement;
    // Where the current glide began.
    Point3<float> lastPosition;
    // Rolls straight towards +z.
    bool forward = false;
    bool onGround = false;

private:
    Point3<float> PositionGet() const;
    void PositionSet(const Point3<float>& p);
    void GlideStart(const Point3<float>& from, const Point3<float>& to, unsigned duration);
    void FadeIn(unsigned ms);
    // The slice's point: the glide's x and z, the altitude from fromY by gravity, or landed on
    // the surface under it.
    Point3<float> FallApply(unsigned ms, float fromY, Point3<float> glide);
    void DustUpdate(unsigned ms, const Point3<float>& from, const Point3<float>& to);
    // The randomly chosen neighbour to roll onto, or null when none qualifies.
    VornCubeCommon* DownhillNeighbourGet(VornCubeCommon* cube);
    // One step further the way the barrel came (from lastPosition to p).
    Point3<float> RollOnGet(const Point3<float>& p) const;
};
} // namespace Velmora
