#pragma once
// A monkey: a world sprite that rests for "MonkeyThrowDelay", winds up for the length of its
// start animation, throws a barrel from one unit in front of it (through the playing screen's
// pool) and follows through for the length of that animation, then rests again. Monkeys with
// template Number 96 or 99 throw straight forward (+z); the others' barrels roll downhill.
// Main thread only.
//
// Failures: without a sprite Update and StateSet do nothing but keep the state; a throw with
// no idle barrel throws nothing (the cycle goes on). Deinit releases the sprite to the world
// manager (hidden, no collisions, removal asked) and may be called any number of times.

namespace Velmora
{
class VornSprite;

class Monkey
{
public:
    enum MonkeyState
    {
        MONKEY_STANDING = 0,
        MONKEY_WINDING_UP = 1,
        MONKEY_THROWING = 2
    };

    // Animation names (one constant each).
    static const char* const ANIMATION_STANDING;
    static const char* const ANIMATION_START_ATTACK;
    static const char* const ANIMATION_CONTINUE_ATTACK;

    Monkey() {}
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Standing, time 0, the sprite kept; its animation is left as the level gave it.
    void Init(VornSprite* sprite);
    void Deinit();
    // The cycle's time and, when the state's time has run out, the next state.
    void Update(unsigned ms);
    // Time 0 and the state's animation; entering MONKEY_THROWING throws the barrel first.
    void StateSet(MonkeyState s);
    // Whether this monkey throws straight forward.
    bool ThrowsForwardCheck() const;

    MonkeyState state = MONKEY_STANDING;
    VornSprite* sprite = nullptr;
    unsigned stateTime = 0;

private:
    // The duration of the sprite's current animation (0 without one).
    unsigned AnimationDurationGet() const;
    void AnimationSet(const char* name);
};
} // namespace Velmora
