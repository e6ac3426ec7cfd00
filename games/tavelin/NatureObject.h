#pragma once
// A flower (four hits) or a rock (cannot be hit) on the board. It uses four consecutive sprite
// templates: the base is its full look, + 1 and + 2 damaged looks, + 3 its smallest. It grows
// from the smallest look to the full one in steps of STEP_DURATION ms; each of the first three
// hits shows the next smaller look after one step (a hit while growing ends the growth one look
// smaller), the fourth finishes it at once, and a hit on the smallest look finishes it when its
// step ends. The sprite is made parked with the object and released by its destructor. Main
// thread only, with the world manager initialised.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class NatureObject
{
public:
    enum State
    {
        NATURE_GROWING = 0,
        NATURE_STANDING = 1,
        NATURE_HIT = 2
    };
    static const unsigned STEP_DURATION = 176;

    // Makes the sprite: parked, hidden, in the world manager's table.
    NatureObject();
    NatureObject(const NatureObject&) = delete;
    NatureObject& operator=(const NatureObject&) = delete;
    // Releases the sprite to the world manager.
    ~NatureObject();

    // The base look at p, three hits before the last, hittable (a rock's maker clears canBeHit
    // afterwards), then growing.
    void Init(const Point3<float>& p, int baseTemplate);
    // Growing takes the look three smaller; hit restarts the step time.
    void StateSet(State state);
    void Update(unsigned dt);
    // Nothing unless canBeHit; a hit step while hits are left, otherwise finished.
    void TakeHit();
    // The sprite re-initialised from template n where it stands.
    void SpriteTemplateSet(int n);
    // The sprite parked.
    void Deinit();

    VornSprite* sprite = nullptr;
    State natureState = NATURE_GROWING;
    int baseTemplate = 0;
    int hitsLeft = 0;
    bool finished = false;
    bool canBeHit = false;
    unsigned stepTime = 0;

private:
    int TemplateGet() const;
    // Both axes of the scale by amount per millisecond (the y scale is negative).
    void ScaleGrow(float amount);
};
} // namespace Velmora
