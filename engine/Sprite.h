#pragma once
// The engine's animated two-dimensional drawable: it plays one shared SpriteAnimation at a time
// at a position, depth, rotation, scale and colour, and can queue further animations to follow
// the current one. Base of particles, animated-background items, widget sprites and world
// sprites; the base operations call one another through the virtual slots. An animation that
// cannot be loaded, set or queued, leaves the sprite without one (it draws nothing) when its turn
// comes; the sprite then keeps the name of the file it was asked for, so that a later change by
// name alone looks there again. Main thread only.

#include "Box2.h"
#include "ColorRGBA8.h"
#include "Point2.h"
#include "Table.h"

namespace Velmora
{
class SpriteAnimation;

class Sprite
{
public:
    // No animation and an empty queue without storage; nothing else is set until Init.
    Sprite() {}
    // Does nothing: the owner calls Deinit first.
    virtual ~Sprite() {}
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Position (0, 0), depth 0, rotation 0, scale (1, 1), white, time 0, visible, not paused,
    // play type 0 and queue storage; the current animation is kept.
    void Init();
    // Init(), then the named animation; a missing one (warned about by the sprite manager)
    // leaves the sprite without animation.
    void Init(const char* spriteResourceFile, const char* animationName);
    // Releases the current and the queued animations, the queue's storage and the kept file name.
    virtual void Deinit();
    // Releases the current and queued animations, then plays the named one from time 0 (none
    // when it cannot be loaded).
    virtual void AnimationSet(const char* spriteResourceFile, const char* animationName);
    // Another animation of the current animation's resource file, or without one of the file the
    // last failed load asked for; with neither, a warning and no animation.
    virtual void AnimationSet(const char* animationName);
    // Releases the current animation; the queue is kept.
    virtual void AnimationClear();
    // Advances the animation time and takes the next queued animation at the end of a pass.
    virtual void Update(unsigned int milliseconds);
    // Draws the current frame through the screen's matrix stack when visible.
    virtual void Draw();
    virtual bool PausedCheck() { return paused; }
    virtual bool VisibleCheck() { return visible; }
    virtual Point2<float> PositionGet() { return position; }
    virtual float DepthGet() { return depth; }
    // Makes the animation current at time 0 with its play type; reference counts are not touched.
    virtual void AnimationSetHelper(SpriteAnimation* newAnimation);

    // Releases every queued animation and empties the queue (storage kept).
    void AnimationQueueClear();
    // Plays the animation after the current one (at once when there is none); a failed load
    // queues an empty entry and keeps the file's name, as a failed AnimationSet does.
    void AnimationEnqueue(const char* spriteResourceFile, const char* animationName);
    // The same within the file AnimationSet(name) would use; with none, a warning and nothing
    // queued (the sprite keeps what it plays).
    void AnimationEnqueue(const char* animationName);

    // The position truncated toward zero.
    Point2<int> IntegerPositionGet();
    // True without animation, or for a one-shot animation whose time has reached its duration.
    bool FinishedPlayingCheck() const;
    // The animation's draw offset, (0, 0) without animation; time is not used.
    Point2<float> OffsetGet(unsigned int time) const;
    // The size of the frame at time, (0, 0) without animation.
    Point2<float> SizeGet(unsigned int time) const;
    // The union of the animation's frame boxes, (0, 0, 0, 0) without animation.
    Box2<float> FullBoundsGet() const;

    // One reference held through the sprite manager; null when none.
    SpriteAnimation* animation = nullptr;
    Point2<float> position;
    float depth = 0.0f;
    // Degrees in the screen plane about the position.
    float rotation = 0.0f;
    Point2<float> scale;
    ColorRGBA8 color;
    // Milliseconds into the current animation.
    unsigned int time = 0;
    bool visible = false;
    bool paused = false;
    int playType = 0;
    // One reference per entry; new entries go in at index 0, the next is taken from the end.
    Table<SpriteAnimation*> animationQueue;
    // Owned: the file of the last AnimationSet(file, name) or AnimationEnqueue(file, name) whose
    // animation could not be loaded; null once an AnimationSet loads one.
    char* resourceFileNameKept = nullptr;

private:
    // Keeps a copy of the name (null: keeps none).
    void ResourceFileNameKeep(const char* spriteResourceFile);
    // The file a change by name alone uses (copied to buffer: releasing the animation can destroy
    // its file); false, after a warning, when there is none.
    bool ResourceFileNameCopy(const char* animationName, char* buffer) const;
};
} // namespace Velmora
