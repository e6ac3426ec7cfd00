#pragma once
// An animated background: a looping timeline of sprite items, each fading in, staying and
// fading out or drifting, and of series of sprites shown in turn with cross-fades, all from one
// sprite resource file. Main thread only.

#include "Point2.h"
#include "Table.h"

namespace Velmora
{
class AnimatedBackground;
class JSONValue;
class Sprite;

// One item of the timeline.
class AnimatedBackgroundItem
{
public:
    virtual ~AnimatedBackgroundItem() {}
    virtual void Deinit() {}
    // Draws the item at the background's time.
    virtual void Draw(unsigned int) {}
};

// A sprite shown from a start time: fading in, opaque, fading out, drifting at a velocity.
class AnimatedBackgroundSprite : public AnimatedBackgroundItem
{
public:
    // From the item object; warns about malformed values and takes their defaults.
    void Init(JSONValue* item, AnimatedBackground* owner);
    // From values; the velocity is in units per millisecond.
    void Init(const char* animation, int startTime, unsigned fadeDuration, unsigned opaqueDuration,
              const Point2<float>& position, const Point2<float>& velocity, AnimatedBackground* owner);
    // Recomputes the end times from start, fade and opaque.
    void Precompute();
    void Deinit() override;
    void Draw(unsigned int time) override;

    // Owned; null without an animation.
    Sprite* sprite = nullptr;
    // Milliseconds into the loop; -1 is always shown.
    int startTime = -1;
    unsigned fadeDuration = 0;
    unsigned opaqueDuration = 0;
    Point2<float> position;
    // Units per millisecond.
    Point2<float> velocity;
    unsigned fadeInEnd = 0;
    unsigned opaqueEnd = 0;
    unsigned fadeOutEnd = 0;
    AnimatedBackground* background = nullptr;

private:
    void SpriteMake(const char* animation);
};

// Sprites shown one after another, each cross-fading into the next.
class AnimatedBackgroundSeries : public AnimatedBackgroundItem
{
public:
    void Init(JSONValue* item, AnimatedBackground* owner);
    // The same values without sprites.
    void Init(unsigned opaque, unsigned fade, const Point2<float>& where, AnimatedBackground* owner);
    void Precompute() { period = fadeDuration + opaqueDuration; }
    void Deinit() override;
    void Draw(unsigned int time) override;

    unsigned opaqueDuration = 0;
    unsigned fadeDuration = 0;
    Point2<float> position;
    unsigned period = 0;
    AnimatedBackground* background = nullptr;
    // Owned.
    Table<Sprite*> sprites;
};

class AnimatedBackground
{
public:
    virtual ~AnimatedBackground() {}

    // Loads "<path>.json" behind the graphics paths of theFiles; a missing or bad file warns and
    // leaves the background empty.
    void Init(const char* path);
    // Destroys the items; time and duration 0.
    void Reset();
    void Deinit();
    // Advances the time, wrapped at the duration when it is not 0.
    void Update(unsigned int milliseconds);
    // Draws the items in order, the first at the back.
    void Draw();

    // Owned; null when none.
    char* spriteResourceFile = nullptr;
    unsigned time = 0;
    unsigned duration = 0;
    // Owned.
    Table<AnimatedBackgroundItem*> items;
};
} // namespace Velmora
