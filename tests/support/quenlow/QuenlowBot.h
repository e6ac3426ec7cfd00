#pragma once
// A simple Quenlow player: Action always held (launches and the gun), the paddle steered under
// the ball coming down nearest to it, hit a little off its centre by an amount that changes now
// and then, so that the balls leave at new angles. Header only; main thread only.

#include "Ball.h"
#include "BotKeys.h"
#include "MainGame.h"
#include "Player.h"
#include "SpritePlace.h"

namespace Velmora
{
namespace TestSupport
{
class QuenlowBot
{
public:
    // The keys for the next frame.
    BotKeys Choose()
    {
        BotKeys keys;
        keys.action = true;
        frames++;
        const Ball* ball = TargetGet();
        if (!ball || !Player::instance.sprite)
        {
            return keys;
        }
        const float offset = static_cast<float>((frames / OFFSET_FRAMES) % 5 - 2) * OFFSET_STEP;
        const float dx = SpritePlace::PositionGet(ball->sprite).x + offset - Player::instance.PositionGet().x;
        keys.left = dx < -DEAD_ZONE;
        keys.right = dx > DEAD_ZONE;
        return keys;
    }

private:
    // The moving ball coming down (+z) nearest to the paddle's side, else any moving ball.
    static const Ball* TargetGet()
    {
        const Ball* best = nullptr;
        float bestZ = -1.0e9f;
        for (const Ball* ball : MainGame::instance.balls)
        {
            if (ball->state != Ball::STATE_MOVING)
            {
                continue;
            }
            const float z =
                SpritePlace::PositionGet(ball->sprite).z + (ball->velocity.z > 0.0f ? 10000.0f : 0.0f);
            if (z > bestZ)
            {
                bestZ = z;
                best = ball;
            }
        }
        return best;
    }

    static const int OFFSET_FRAMES = 3000;
    static constexpr float OFFSET_STEP = 12.0f;
    static constexpr float DEAD_ZONE = 4.0f;
    int frames = 0;
};
} // namespace TestSupport
} // namespace Velmora
