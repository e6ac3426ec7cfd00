#pragma once
// A simple player of Tavelin for the whole-game test and the benchmark: each frame it looks at
// the bugs in play and chooses the keys to hold. It always shoots; when asked to dodge it steps
// aside from a bug that comes too close (jumping when one is almost on it), otherwise it lines
// up under the nearest bug and keeps to the near part of its half. Header only (the benchmark uses it too);
// main thread only; it changes nothing in the game.

#include "BotKeys.h"
#include "Bug.h"
#include "MainGame.h"
#include "Player.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

#include <cmath>

namespace Velmora
{
namespace TestSupport
{
class TavelinBot
{
public:
    // Distances in world units: a bug within DANGER_X to the side and DANGER_Z in depth is
    // avoided; within JUMP of the player the bot jumps.
    static constexpr float DANGER_X = 12.0f;
    static constexpr float DANGER_Z = 24.0f;
    static constexpr float JUMP = 6.0f;
    static constexpr float ALIGN = 1.5f;

    // Without dodge the bot only lines up and shoots (a game then ends sooner).
    static BotKeys Choose(bool dodge = true)
    {
        BotKeys keys;
        const MainGame& game = MainGame::instance;
        const Player& player = Player::instance;
        if (!player.sprite)
        {
            return keys;
        }
        keys.action = true;
        const Point3<float> p = SpritePlace::PositionGet(player.sprite);
        const Bug* nearest = nullptr;
        Point3<float> nearestPosition;
        const Bug* danger = nullptr;
        Point3<float> dangerPosition;
        for (const Bug* bug : game.bugsActive)
        {
            Point3<float> b;
            if (!InPlayCheck(bug, &b))
            {
                continue;
            }
            if (!nearest || b.z > nearestPosition.z)
            {
                nearest = bug;
                nearestPosition = b;
            }
            const float dz = p.z - b.z;
            if (std::fabs(b.x - p.x) < DANGER_X && dz > -DANGER_Z / 4 && dz < DANGER_Z &&
                (!danger || b.z > dangerPosition.z))
            {
                danger = bug;
                dangerPosition = b;
            }
        }
        const Box2<float>& area = game.playerMovementArea;
        if (danger && dodge)
        {
            // Away to the side with more room when the bug is straight ahead.
            const bool bugOnRight =
                dangerPosition.x > p.x || (dangerPosition.x == p.x && p.x > area.x + area.width / 2);
            keys.left = bugOnRight;
            keys.right = !bugOnRight;
            // Back toward the camera from a bug ahead, up the board from one behind.
            keys.down = dangerPosition.z < p.z && p.z < area.y + area.height * 0.9f;
            keys.up = dangerPosition.z >= p.z;
            keys.secondary =
                std::fabs(dangerPosition.x - p.x) < JUMP && std::fabs(dangerPosition.z - p.z) < JUMP;
            return keys;
        }
        if (nearest)
        {
            keys.left = nearestPosition.x < p.x - ALIGN;
            keys.right = nearestPosition.x > p.x + ALIGN;
        }
        keys.down = p.z < area.y + area.height * 0.6f;
        return keys;
    }

private:
    // A bug that is walking on the board (not waiting, parked or flagged), and where.
    static bool InPlayCheck(const Bug* bug, Point3<float>* position)
    {
        if (!bug || bug->recycle || !bug->sprite || !bug->sprite->visible)
        {
            return false;
        }
        const Box2<float>& area = MainGame::instance.GAME_AREA;
        *position = SpritePlace::PositionGet(bug->sprite);
        return position->x >= area.x - 8 && position->x <= area.x + area.width + 8 &&
               position->z >= area.y - 8 && position->z <= area.y + area.height + 8;
    }
};
} // namespace TestSupport
} // namespace Velmora
