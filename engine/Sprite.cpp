/*
 * Plays shared animations for one drawable by keeping a clock, a play type and a queue of
 * followers. Loading takes a reference from the sprite manager; it sits in the current slot or in
 * a queue entry, and moves from queue to slot without being counted again, until one of the clear
 * methods gives it back. Update advances the clock and swaps in the next entry when a pass ends,
 * and Draw hands the clock to the animation, which picks the frame. Init must run before anything
 * is queued, since it gives the queue its allocator.
 */
#include "Sprite.h"

#include "Debug.h"
#include "NumberSaturation.h"
#include "Platform/Screen.h"
#include "SpriteAnimation.h"
#include "SpriteManager.h"
#include "SpriteResourceFile.h"
#include "UTF8.h"

#include <cstring>

namespace Velmora
{
namespace
{
const size_t NAME_SIZE = 260;
} // namespace

bool Sprite::ResourceFileNameCopy(const char* animationName, char* buffer) const
{
    const char* name = animation && animation->resourceFile ? animation->resourceFile->name : nullptr;
    if (!name)
    {
        name = resourceFileNameKept;
    }
    if (!name)
    {
        WarningOncePrintf("Sprite -- no sprite resource file to find animation \"%s\" in\n",
                          animationName ? animationName : "(null)");
        return false;
    }
    UTF8Strncpy(buffer, name, NAME_SIZE);
    return true;
}

void Sprite::Init()
{
    position = Point2<float>(0.0f, 0.0f);
    depth = 0.0f;
    rotation = 0.0f;
    scale = Point2<float>(1.0f, 1.0f);
    color = COLOR_RGBA8_WHITE;
    time = 0;
    visible = true;
    paused = false;
    playType = 0;
    animationQueue.allocator = theAllocatorDefault;
    animationQueue.Reserve(2);
}

void Sprite::Init(const char* spriteResourceFile, const char* animationName)
{
    Init();
    AnimationSet(spriteResourceFile, animationName);
}

void Sprite::Deinit()
{
    // The entries are unloaded before the table goes, because the table holds bare pointers and
    // would drop their references.
    AnimationClear();
    AnimationQueueClear();
    animationQueue.Deinit();
    if (resourceFileNameKept)
    {
        StringDelete(resourceFileNameKept);
    }
}

void Sprite::AnimationSet(const char* spriteResourceFile, const char* animationName)
{
    AnimationClear();
    AnimationQueueClear();
    SpriteAnimation* loaded = SpriteManager::instance.AnimationLoad(spriteResourceFile, animationName);
    // Only a failed load keeps the name (the allocation stays off the working path); a loaded
    // animation knows its file.
    ResourceFileNameKeep(loaded ? nullptr : spriteResourceFile);
    AnimationSetHelper(loaded);
}

void Sprite::ResourceFileNameKeep(const char* spriteResourceFile)
{
    if (resourceFileNameKept &&
        (!spriteResourceFile || strcmp(resourceFileNameKept, spriteResourceFile) != 0))
    {
        // The clone below is made only when the pointer is null, so replacing one name by another
        // depends on StringDelete resetting it. An equal name keeps the existing copy.
        StringDelete(resourceFileNameKept);
    }
    if (spriteResourceFile && !resourceFileNameKept)
    {
        resourceFileNameKept = StringClone(spriteResourceFile);
    }
}

void Sprite::AnimationSet(const char* animationName)
{
    char fileName[NAME_SIZE];
    if (!ResourceFileNameCopy(animationName, fileName))
    {
        AnimationClear();
        AnimationQueueClear();
        return;
    }
    AnimationSet(fileName, animationName);
}

void Sprite::AnimationClear()
{
    if (animation)
    {
        SpriteManager::instance.AnimationUnload(animation);
        animation = nullptr;
    }
}

void Sprite::AnimationQueueClear()
{
    for (int i = 0; i < animationQueue.SizeGet(); ++i)
    {
        if (animationQueue[i])
        {
            SpriteManager::instance.AnimationUnload(animationQueue[i]);
        }
    }
    animationQueue.Clear();
}

void Sprite::AnimationEnqueue(const char* spriteResourceFile, const char* animationName)
{
    if (!animation)
    {
        AnimationSet(spriteResourceFile, animationName);
        return;
    }
    SpriteAnimation* next = SpriteManager::instance.AnimationLoad(spriteResourceFile, animationName);
    // The empty entry leaves the sprite without an animation when its turn comes: a change by
    // name alone then looks in the file asked for.
    if (!next && spriteResourceFile)
    {
        ResourceFileNameKeep(spriteResourceFile);
    }
    // Inserting at the front and taking from the end plays in order of request: after A then B the
    // table is [B, A], and A comes first.
    animationQueue.Insert(next, 0);
}

void Sprite::AnimationEnqueue(const char* animationName)
{
    char fileName[NAME_SIZE];
    if (ResourceFileNameCopy(animationName, fileName))
    {
        AnimationEnqueue(fileName, animationName);
    }
}

void Sprite::AnimationSetHelper(SpriteAnimation* newAnimation)
{
    animation = newAnimation;
    if (animation)
    {
        // The sprite works from its own copy of the play type; a null animation leaves the
        // previous value in place.
        playType = animation->playType;
    }
    time = 0;
}

void Sprite::Update(unsigned int milliseconds)
{
    if (!animation || PausedCheck())
    {
        return;
    }
    // At least 1, because the time is taken modulo this value below.
    const unsigned d = animation->duration ? animation->duration : 1;
    const unsigned advanced = time + milliseconds;
    bool passCompleted;
    // With d = 100, time 90 and 30 ms more, the sum is 120: one-shot holds at 100, the plain loop
    // wraps to 20, and ping-pong keeps 120, since its pass runs to 200 and the second half is
    // mirrored when drawn.
    switch (playType)
    {
        case SpriteAnimation::PLAY_TYPE_ONE_SHOT:
            passCompleted = advanced >= d;
            time = advanced < d ? advanced : d;
            break;
        case SpriteAnimation::PLAY_TYPE_PING_PONG_LOOP:
            passCompleted = advanced >= 2 * d;
            time = advanced % (2 * d);
            break;
        default:
            passCompleted = advanced >= d;
            time = advanced % d;
            break;
    }
    // A finished one-shot completes again on each later unpaused update, so an animation queued
    // after its end still gets its turn. Time beyond the end of the pass is dropped, as the next
    // animation starts at 0.
    if (passCompleted && !animationQueue.EmptyCheck())
    {
        AnimationClear();
        SpriteAnimation* next = animationQueue.Peek();
        animationQueue.RemoveIndex(animationQueue.SizeGet() - 1);
        AnimationSetHelper(next);
    }
}

void Sprite::Draw()
{
    if (!VisibleCheck() || !animation)
    {
        return;
    }
    Screen& screen = Screen::instance;
    screen.MatrixPush();
    Point2<float> where = PositionGet();
    screen.MatrixPreTranslate(Point3<float>(where.x, where.y, 0.0f));
    if (rotation != 0.0f)
    {
        screen.MatrixPreRotate(rotation);
    }
    if (scale.x != 1.0f || scale.y != 1.0f)
    {
        screen.MatrixPreScale(Point3<float>(scale.x, scale.y, 1.0f));
    }
    // Drawn at the origin because the matrix already carries the position; the animation's own
    // offset is therefore rotated and scaled with the sprite.
    animation->Draw(Point2<float>(0.0f, 0.0f), time, nullptr, color, DepthGet());
    screen.MatrixPop();
}

Point2<int> Sprite::IntegerPositionGet()
{
    Point2<float> where = PositionGet();
    // Positions come from documents and motion: held to the int range.
    return Point2<int>(IntegerSaturate(where.x), IntegerSaturate(where.y));
}

bool Sprite::FinishedPlayingCheck() const
{
    if (!animation)
    {
        return true;
    }
    // Looping types never finish. A one-shot gets here because Update holds its time at the
    // duration.
    return playType == SpriteAnimation::PLAY_TYPE_ONE_SHOT && time >= animation->duration;
}

Point2<float> Sprite::OffsetGet(unsigned int) const
{
    return animation ? animation->offset : Point2<float>();
}

Point2<float> Sprite::SizeGet(unsigned int atTime) const
{
    return animation ? animation->SizeGet(atTime) : Point2<float>();
}

Box2<float> Sprite::FullBoundsGet() const
{
    return animation ? animation->FullBoundsGet() : Box2<float>();
}
} // namespace Velmora
