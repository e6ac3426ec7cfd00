#pragma once
// A stranded alien on the ground of one lane, to be rescued by touching it: it rests for a
// random while, then walks a random distance along the strip (turning back rather than leave
// it), keeping to the cubes' tops, with a glow that follows it and a minimap icon. The screen
// owns the alien; its sprite and glow belong to the world manager. Main thread only.
//
// Failures: a missing template gives a sprite without animation; a missing glow document gives
// an effect without emitters. A range whose maximum is below its minimum draws its minimum.
// Deinit may be called any number of times.

#include "Point3.h"

namespace Velmora
{
class Sprite;
class VornParticleEffect;
class VornSprite;

class Alien
{
public:
    enum AlienState
    {
        STATE_IDLE = 0,
        STATE_WALKING = 1
    };

    Alien() {}
    Alien(const Alien&) = delete;
    Alien& operator=(const Alien&) = delete;

    // The sprite parked and registered, not rescued, the icon, the glow emitting after a random
    // delay, resting. The caller places the sprite and sets the lane.
    void Init();
    // Releases the sprite to the world manager, forgets the glow, deletes the icon.
    void Deinit();
    // The rest or the walk, the sprite's animation, the icon and the glow.
    void Update(unsigned dt);
    // A rest of a random length, or a walk of a random distance and side.
    void StateSet(AlienState s);
    // Rescued: the glow ends, the sprite is parked.
    void RemoveFromPlaySet();
    void DrawMap();

    AlienState state = STATE_IDLE;
    VornSprite* sprite = nullptr;
    Sprite* mapIcon = nullptr;
    bool rescued = false;
    unsigned stateTime = 0;
    unsigned idleDuration = 0;
    int lane = 0;
    float walkDistance = 0.0f;
    Point3<float> walkStart;
    VornParticleEffect* effect = nullptr;
};
} // namespace Velmora
