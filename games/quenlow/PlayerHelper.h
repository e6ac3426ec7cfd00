#pragma once
// The helper (bonus 109): patrols along x at a fixed depth between the paddle's bounds and sends
// the balls it touches back up the board. Owned by Player::instance. Main thread only.
//
// Failures: Update does nothing without a sprite. Deinit may be called any number of times.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class PlayerHelper
{
public:
    void Init();
    void Update(unsigned ms);
    // Retires the sprite.
    void Deinit();

    VornSprite* sprite = nullptr;
    Point3<float> velocity;
};
} // namespace Velmora
