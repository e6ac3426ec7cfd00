#pragma once
// The ghost paddle (bonus 107): a see-through "Paddle" a little up the board that chases the
// paddle's x and sends the balls it touches back up the board. Its speed is capped only towards
// +x. Owned by Player::instance. Main thread only.
//
// Failures: Update does nothing without a sprite. Deinit may be called any number of times.

#include "Point3.h"

namespace Velmora
{
class VornSprite;

class PlayerGhost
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
