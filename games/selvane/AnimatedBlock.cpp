/*
 * Slides one sprite, kept from construction to destruction, from one block to another. Init arms a
 * run, Update moves the sprite by elapsed time until finished is set, and Deinit parks it for
 * reuse.
 */
#include "AnimatedBlock.h"

#include "Block.h"
#include "SelvaneConstants.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
AnimatedBlock::AnimatedBlock()
{
    sprite = SpritePlace::CreateParked(SelvaneConstants::OUT_OF_PLAY_POSITION);
}

AnimatedBlock::~AnimatedBlock()
{
    SpritePlace::Release(sprite);
    sprite = nullptr;
}

void AnimatedBlock::Init(int templateNumber, Block* from, Block* to)
{
    done = false;
    finished = false;
    elapsed = 0;
    target = to;
    SpritePlace::TemplateSet(sprite, templateNumber);
    start = from->PositionGet();
    end = to->PositionGet();
    SpritePlace::PositionSet(sprite, start);
}

void AnimatedBlock::Deinit()
{
    // Leaves target and elapsed alone, so a later Update would bring the sprite back into play.
    SpritePlace::Park(sprite, SelvaneConstants::OUT_OF_PLAY_POSITION);
}

void AnimatedBlock::Update(unsigned dt)
{
    float t = static_cast<float>(elapsed) / static_cast<float>(DURATION_MS);
    t = t > 1.0f ? 1.0f : t;
    // Read afresh on every update because the target may move; end serves only when target is
    // null.
    const Point3<float> to = target ? target->PositionGet() : end;
    SpritePlace::PositionSet(sprite, start * (1.0f - t) + to * t);
    // Added after placing, so the first update shows start itself: two updates of 100 ms place the
    // sprite at 0 and 100/175 of the way, then set finished.
    elapsed += dt;
    if (elapsed >= DURATION_MS)
    {
        finished = true;
    }
    if (sprite)
    {
        sprite->Update(dt);
    }
}
} // namespace Velmora
