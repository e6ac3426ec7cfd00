/*
 * Runs a monkey's repeating cycle of resting, winding up and throwing barrels. Update counts time
 * and compares it with the length of the state; changes of state then go through StateSet, which
 * restarts the clock, throws the barrel on entry to the throwing state and sets the new animation.
 * The two attack states last as long as the sprite's current animation, so the animation set on
 * entry also decides when the state ends.
 */
#include "Monkey.h"

#include "DusmereAwaited.h"
#include "DusmereConstants.h"
#include "DusmereFiles.h"
#include "GameAccess.h"
#include "GameConstants.h"
#include "MainGame.h"
#include "SpriteAnimation.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
const char* const Monkey::ANIMATION_STANDING = DusmereFiles::MONKEY_STANDING;
const char* const Monkey::ANIMATION_START_ATTACK = DusmereAwaited::MONKEY_START_ATTACK;
const char* const Monkey::ANIMATION_CONTINUE_ATTACK = DusmereAwaited::MONKEY_CONTINUE_ATTACK;

namespace
{
// Barrels start this far in front of the monkey.
const float THROW_DEPTH_OFFSET = 1.0f;
} // namespace

void Monkey::Init(VornSprite* s)
{
    state = MONKEY_STANDING;
    stateTime = 0;
    sprite = s;
}

void Monkey::Deinit()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
}

void Monkey::Update(unsigned ms)
{
    if (!sprite)
    {
        return;
    }
    stateTime += ms;
    switch (state)
    {
        case MONKEY_STANDING:
            // The state ends in the first slice whose total is past the delay, and the surplus is
            // dropped: with 2600 ms and slices of 16 ms that is slice 163, at 2608 ms.
            if (stateTime > Constants().MONKEY_THROW_DELAY)
            {
                StateSet(MONKEY_WINDING_UP);
            }
            break;
        case MONKEY_WINDING_UP:
            if (stateTime > AnimationDurationGet())
            {
                StateSet(MONKEY_THROWING);
            }
            break;
        case MONKEY_THROWING:
            if (stateTime > AnimationDurationGet())
            {
                StateSet(MONKEY_STANDING);
            }
            break;
    }
}

void Monkey::StateSet(MonkeyState s)
{
    stateTime = 0;
    state = s;
    if (!sprite)
    {
        return;
    }
    switch (s)
    {
        case MONKEY_STANDING:
            AnimationSet(ANIMATION_STANDING);
            break;
        case MONKEY_WINDING_UP:
            AnimationSet(ANIMATION_START_ATTACK);
            break;
        case MONKEY_THROWING:
        {
            Point3<float> from = SpritePlace::PositionGet(sprite);
            from.z += THROW_DEPTH_OFFSET;
            MainGame::instance.BarrelAdd(from, ThrowsForwardCheck());
            AnimationSet(ANIMATION_CONTINUE_ATTACK);
            break;
        }
    }
}

bool Monkey::ThrowsForwardCheck() const
{
    return sprite && (sprite->templateNumber == 96 || sprite->templateNumber == 99);
}

unsigned Monkey::AnimationDurationGet() const
{
    return AwaitedAnimation::DurationGet(sprite);
}

void Monkey::AnimationSet(const char* name)
{
    // Needs a sprite: StateSet returns before this call when there is none.
    sprite->AnimationSet(World().levelSpriteFile, name);
}
} // namespace Velmora
