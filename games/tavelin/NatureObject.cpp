/*
 * Takes a board object through growing, standing and being hit by changing its sprite's template
 * number; the sprite itself holds the current look, and TemplateGet reads it back. Init must come
 * before Update, because the looks are judged against the base it stores. TakeHit only starts a
 * hit step or sets finished, Update carries the step out, and the pool sweep reads finished and
 * calls Deinit.
 */
#include "NatureObject.h"

#include "SpritePlace.h"
#include "TavelinConstants.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace
{
const int SMALLEST_LOOK = 3;
const int HITS = 3;
const float SCALE_RATE = 0.000065f;
} // namespace

NatureObject::NatureObject() : sprite(SpritePlace::CreateParked(TavelinConstants::OUT_OF_PLAY_POSITION)) {}

NatureObject::~NatureObject()
{
    SpritePlace::Release(sprite);
}

// The base template must be set before StateSet, which adds SMALLEST_LOOK to whatever template the
// sprite has: base 40 starts growing at 43.
void NatureObject::Init(const Point3<float>& p, int base)
{
    baseTemplate = base;
    SpritePlace::TemplateSet(sprite, base);
    SpritePlace::PositionSet(sprite, p);
    stepTime = 0;
    hitsLeft = HITS;
    canBeHit = true;
    finished = false;
    StateSet(NATURE_GROWING);
}

void NatureObject::StateSet(State state)
{
    natureState = state;
    if (state == NATURE_GROWING)
    {
        SpriteTemplateSet(TemplateGet() + SMALLEST_LOOK);
    }
    else if (state == NATURE_HIT)
    {
        stepTime = 0;
    }
}

void NatureObject::Update(unsigned dt)
{
    if (natureState == NATURE_GROWING)
    {
        stepTime += dt;
        ScaleGrow(SCALE_RATE * static_cast<float>(dt));
        // With base 40 the template goes 43, 42, 41, 40, one per step, and reaching 40 ends the
        // growth in the same update.
        if (stepTime >= STEP_DURATION)
        {
            stepTime = 0;
            SpriteTemplateSet(TemplateGet() - 1);
        }
        if (TemplateGet() == baseTemplate)
        {
            StateSet(NATURE_STANDING);
        }
    }
    else if (natureState == NATURE_HIT)
    {
        stepTime += dt;
        ScaleGrow(-SCALE_RATE * static_cast<float>(dt));
        if (stepTime < STEP_DURATION)
        {
            return;
        }
        if (TemplateGet() == baseTemplate + SMALLEST_LOOK)
        {
            finished = true;
            return;
        }
        stepTime = 0;
        SpriteTemplateSet(TemplateGet() + 1);
        StateSet(NATURE_STANDING);
    }
}

void NatureObject::TakeHit()
{
    if (!canBeHit)
    {
        return;
    }
    // With HITS at 3, three hits bring the count to 0 and the fourth falls through to finished.
    if (hitsLeft != 0)
    {
        hitsLeft--;
        StateSet(NATURE_HIT);
        return;
    }
    finished = true;
}

void NatureObject::SpriteTemplateSet(int n)
{
    SpritePlace::TemplateSet(sprite, n);
}

void NatureObject::Deinit()
{
    SpritePlace::Park(sprite, TavelinConstants::OUT_OF_PLAY_POSITION);
}

int NatureObject::TemplateGet() const
{
    return sprite->templateNumber;
}

void NatureObject::ScaleGrow(float amount)
{
    sprite->scale.x += amount;
    sprite->scale.y -= amount;
}
} // namespace Velmora
