#pragma once
// A simple player of Pellivar for the whole-game test and the benchmark. Each frame it picks a
// target: a resting fruit, else a full-grown bubble holding an enemy, else the nearest enemy
// that walks. It walks towards a fruit or bubble and jumps when it is overhead; it walks up to
// an enemy on its own level, turns to face it and blows a bubble (a fresh press every other
// frame), and jumps when one comes too close or when it has made no headway for a while. Header
// only (the benchmark uses it too); main thread only; it changes nothing in the game.

#include "BotKeys.h"
#include "Bubble.h"
#include "Enemy.h"
#include "Fruit.h"
#include "MainGame.h"
#include "Player.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

#include <cmath>

namespace Velmora
{
namespace TestSupport
{
class PellivarBot
{
public:
    // Closer than this on the same level an enemy is bubbled.
    static constexpr float SHOT_RANGE = 90.0f;
    // Closer than this the bot jumps away from an enemy.
    static constexpr float DANGER = 26.0f;
    // Within this of a target's x the bot stops walking.
    static constexpr float NEAR = 6.0f;
    // Altitudes closer than this are one level.
    static constexpr float SAME_LEVEL = 16.0f;
    // Milliseconds without getting closer before the bot jumps.
    static const unsigned STUCK_MS = 1500;

    BotKeys Choose(unsigned ms)
    {
        BotKeys keys;
        const Player& player = Player::instance;
        if (!player.sprite || player.state != Player::PLAYER_PLAYING)
        {
            return keys;
        }
        const Point3<float> p = SpritePlace::PositionGet(player.sprite);
        Point3<float> aim;
        bool shoot = false;
        if (!TargetGet(p, &aim, &shoot))
        {
            return keys;
        }
        const float dx = aim.x - p.x;
        const float dy = aim.y - p.y;
        ProgressTrack(ms, std::fabs(dx) + std::fabs(dy));
        if (shoot)
        {
            // Face it from a little way off, then blow.
            const bool facing = (dx < 0.0f) == player.facingLeft;
            keys.left = dx < 0.0f && (!facing || std::fabs(dx) > SHOT_RANGE * 0.6f);
            keys.right = dx > 0.0f && (!facing || std::fabs(dx) > SHOT_RANGE * 0.6f);
            keys.action = facing && std::fabs(dx) < SHOT_RANGE && !actionHeld;
            keys.up = std::fabs(dx) < DANGER || stuckTime >= STUCK_MS;
        }
        else
        {
            keys.left = dx < -NEAR;
            keys.right = dx > NEAR;
            keys.up = (dy > SAME_LEVEL && std::fabs(dx) < 2.0f * NEAR) || stuckTime >= STUCK_MS;
        }
        keys.up = keys.up && !upHeld;
        upHeld = keys.up;
        actionHeld = keys.action;
        if (keys.up)
        {
            stuckTime = 0;
        }
        return keys;
    }

private:
    // The target's point; shoot when it is an enemy to bubble. False when there is none.
    static bool TargetGet(const Point3<float>& p, Point3<float>* aim, bool* shoot)
    {
        const MainGame& game = MainGame::instance;
        float best = 1.0e9f;
        bool found = false;
        for (const Fruit* fruit : game.fruits)
        {
            if (fruit->sprite && fruit->CollectableCheck())
            {
                Consider(p, SpritePlace::PositionGet(fruit->sprite), false, &best, aim, shoot, &found);
            }
        }
        for (const Bubble* bubble : game.bubbles.ActiveGet())
        {
            if (bubble->enemy && bubble->scale == 1.0f && bubble->sprite)
            {
                Consider(p, SpritePlace::PositionGet(bubble->sprite), false, &best, aim, shoot, &found);
            }
        }
        if (found)
        {
            return true;
        }
        for (const Enemy* enemy : game.enemies)
        {
            if (!enemy->trapped && enemy->kind != Enemy::KIND_DEVIL && enemy->sprite)
            {
                Consider(p, SpritePlace::PositionGet(enemy->sprite), true, &best, aim, shoot, &found);
            }
        }
        return found;
    }

    static void Consider(const Point3<float>& p, const Point3<float>& q, bool enemy, float* best,
                         Point3<float>* aim, bool* shoot, bool* found)
    {
        // Targets on the hero's own level come first.
        const float distance = std::fabs(q.x - p.x) + 4.0f * std::fabs(q.y - p.y);
        if (distance < *best)
        {
            *best = distance;
            *aim = q;
            *shoot = enemy && std::fabs(q.y - p.y) < SAME_LEVEL;
            *found = true;
        }
    }

    void ProgressTrack(unsigned ms, float distance)
    {
        if (distance < bestDistance - 1.0f)
        {
            bestDistance = distance;
            stuckTime = 0;
            return;
        }
        stuckTime += ms;
        if (stuckTime >= STUCK_MS)
        {
            bestDistance = distance;
        }
    }

    bool actionHeld = false;
    bool upHeld = false;
    unsigned stuckTime = 0;
    float bestDistance = 1.0e9f;
};
} // namespace TestSupport
} // namespace Velmora
