/*
 * Carries a sprite from one point to another over time and gives it up at the end. Init sets the
 * course, and each Update advances the transition before reading its value.
 */
#include "Animation.h"

#include "SpritePlace.h"

namespace Velmora
{
void Animation::Init(VornSprite* s, unsigned delay, unsigned duration, const Point3<float>& from,
                     const Point3<float>& to, Progression* progression)
{
    releaseWhenFinished = true;
    sprite = s;
    transition.Start(delay, duration, progression);
    transition.beginValue = from;
    transition.endValue = to;
}

void Animation::Deinit()
{
    sprite = nullptr;
}

void Animation::Update(unsigned ms)
{
    transition.Update(ms);
    const Point3<float> at = transition.ValueGet();
    if (transition.finished && releaseWhenFinished)
    {
        // The pointer is cleared with the release, so later updates cannot move a sprite already
        // given back.
        SpritePlace::Release(sprite);
        sprite = nullptr;
        return;
    }
    SpritePlace::PositionSet(sprite, at);
}
} // namespace Velmora
