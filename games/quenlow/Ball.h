#pragma once
// A ball: held on the paddle or moving at the speed of its age, reflected by the faces of the
// paddle and enemies it touches, by the blocks it enters (a cell change only) and by the side and
// far walls; the near side is open. A bad ball (disabled) breaks nothing and kills no enemy. The
// balls are owned by MainGame::instance's table balls. Main thread only.
//
// Failures: a ball whose horizontal speed is zero is not rescaled in that chunk. Deinit may be
// called any number of times.

#include "Box3.h"
#include "Point3.h"

namespace Velmora
{
class VornSprite;

class Ball
{
public:
    enum State
    {
        STATE_HELD = 0,
        STATE_MOVING = 1
    };
    // The altitude of a new ball, and of a held one above the paddle.
    static constexpr float ALTITUDE = 0.1f;
    static constexpr float HELD_ALTITUDE = 1.0f;
    // The reflection tolerance of block faces.
    static constexpr float CUBE_TOLERANCE = 0.1f;

    // A "Ball" sprite, moving, not disabled, age 0, velocity 0.
    void Init();
    // Retires the sprite and forgets it.
    void Deinit();
    // One chunk: age, the bad state's time, then held: follow the paddle; moving: rescale, move,
    // sprites, cubes, walls.
    void Update(unsigned ms);
    // Leaves the paddle at the angle of its place on it.
    void Launch();
    void DisabledSet(bool on);
    // Held records the place on the paddle.
    void StateSet(State s);
    // The face rules of a touched box at the point I: the side faces reverse x, the far face
    // reverses z (the paddle's far face bounces or glues), the near face sends the ball back.
    // paddleSpeed: the paddle bounce's speed, or below 0 for the ball's own. Whether the ball
    // bounced off the paddle's far face.
    bool FaceReflect(const Box3<float>& box, const Point3<float>& I, int number, float paddleSpeed);
    // The velocity of the bounce angle for a point of x coordinate x at speed s.
    static Point3<float> BounceVelocityGet(float x, float s);

    VornSprite* sprite = nullptr;
    // Units per second.
    Point3<float> velocity;
    State state = STATE_MOVING;
    Point3<float> holdOffset;
    bool disabled = false;
    unsigned disabledTimeRemaining = 0;
    unsigned age = 0;

private:
    void HoldOffsetRecord();
    void Rescale();
    void SpritesTouch(const Point3<float>& O);
    void CubesTouch(const Point3<float>& O, const Point3<float>& N);
    void WallsApply(const Point3<float>& N);
};
} // namespace Velmora
