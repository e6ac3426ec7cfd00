/*
 * Moves the lanes' sprites by their skill speeds, straight from the world manager's sprite table,
 * and releases a sprite whose new position has no cube under it.
 */
#include "Traffic.h"

#include "GameAccess.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
void Traffic::Step(unsigned dt, float factor)
{
    Table<VornSprite*>& sprites = World().sprites;
    const float seconds = static_cast<float>(dt) / 1000.0f;
    for (int i = 0; i < sprites.SizeGet(); ++i)
    {
        VornSprite* sprite = sprites[i];
        if (sprite->removeRequested)
        {
            continue;
        }
        if (VehicleCheck(sprite->templateNumber))
        {
            // A speed of 60 over 50 ms at factor 1.6 moves 60 * 0.05 * 1.6 = 4.8 units; a log
            // would move 3.
            Move(sprite, seconds * factor);
        }
        else if (LogCheck(sprite->templateNumber))
        {
            Move(sprite, seconds);
        }
    }
}

void Traffic::Move(VornSprite* sprite, float seconds)
{
    Point3<float> at = SpritePlace::PositionGet(sprite);
    at.x += static_cast<float>(sprite->skills[0]) * seconds;
    at.z += static_cast<float>(sprite->skills[1]) * seconds;
    SpritePlace::PositionSet(sprite, at);
    if (!World().CubeGet(at))
    {
        SpritePlace::Release(sprite);
    }
}
} // namespace Velmora
