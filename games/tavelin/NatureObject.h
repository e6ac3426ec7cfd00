#pragma once
// A flower (four hits) or a rock (cannot be hit) on the board. It uses four consecutive sprite
// templates: the base is its full look, + 3 its smallest. Main thread only.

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

    NatureObject() {}
    NatureObject(const NatureObject&) = delete;
    NatureObject& operator=(const NatureObject&) = delete;

    void Init(int templateNumber, const Point3<float>& position);
    void Update(unsigned dt);
    // stub until merged
    void Init(const Point3<float>& p, int baseTemplate) { Init(baseTemplate, p); }
    // One hit less; the last one finishes it. Nothing when it cannot be hit.
    void TakeHit();
    void StateSet(State state) { natureState = state; }
    void SpriteTemplateSet(int templateNumber) { currentTemplate = templateNumber; }

    State natureState = NATURE_GROWING;
    VornSprite* sprite = nullptr;
    // The collision box relative to the position (from the sprite's template).
    Point3<float> boxOffset;
    Point3<float> boxSize;
    Point3<float> position;
    int baseTemplate = 0;
    int currentTemplate = 0;
    int hitsLeft = 4;
    bool finished = false;
    bool canBeHit = true;
    unsigned stepTime = 0;
};
} // namespace Velmora
