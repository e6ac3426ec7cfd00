#pragma once
// A simple player of Corvath for the whole-game test and the benchmark: each frame it looks at
// the enemies in play and chooses the keys to hold. It always shoots; it heads for the nearest
// enemy on its lane, holding off at a shooting distance and levelling with it unless an enemy
// bullet closes in (then it climbs or dives out of its way), and changes lane
// (one tap of A or Z) when its lane is clear. Header only (the benchmark uses it too); main
// thread only; it changes nothing in the game.

#include "BotKeys.h"
#include "Bullet.h"
#include "Enemy.h"
#include "MainGame.h"
#include "Player.h"
#include "SpritePlace.h"
#include "Vorn/VornSprite.h"

#include <cmath>
#include <vector>

namespace Velmora
{
namespace TestSupport
{
class CorvathBot
{
public:
    // Distances in world units: the bot closes in beyond FAR, otherwise only turns to face the
    // enemy; it levels with the enemy to within LEVEL.
    static constexpr float FAR = 320.0f;
    static constexpr float LEVEL = 12.0f;
    // The speed along the strip up to which the bot closes in.
    static constexpr float APPROACH_SPEED = 160.0f;
    // Enemy bullets closer than this are dodged.
    static constexpr float DODGE = 200.0f;
    // ... when they fly closer than this to the ship's height.
    static constexpr float DODGE_HEIGHT = 60.0f;

    // The key codes to hold in the next frame.
    std::vector<int> Choose()
    {
        std::vector<int> keys;
        const Player& player = Player::instance;
        if (!player.sprite)
        {
            laneKeyHeld = false;
            return keys;
        }
        keys.push_back(KEY_ACTION);
        const Point3<float> p = SpritePlace::PositionGet(player.sprite);
        const Enemy* target = NearestGet(player.lane, p);
        if (!target)
        {
            LaneChoose(player, &keys);
            return keys;
        }
        laneKeyHeld = false;
        const Point3<float> e = target->PlaceGet();
        const float dx = e.x - p.x;
        // Slowly in: the ship brakes only at its deceleration.
        if (std::fabs(dx) > FAR && std::fabs(player.velocity.a) < APPROACH_SPEED)
        {
            keys.push_back(dx > 0.0f ? KEY_RIGHT : KEY_LEFT);
        }
        else if (player.sprite->flipX != (dx > 0.0f))
        {
            // Turn towards it without closing in much.
            keys.push_back(dx > 0.0f ? KEY_RIGHT : KEY_LEFT);
        }
        const Bullet* threat = ThreatGet(p);
        if (threat)
        {
            // Out of the bullet's way: up from one below, down from one above; away from the top.
            const bool below = threat->sprite->position.y <= p.y;
            const bool roomAbove = p.y < MainGame::instance.PLAYER_BOUNDARY_TOP - DODGE_HEIGHT;
            keys.push_back(below == roomAbove ? KEY_UP : KEY_DOWN);
        }
        else if (e.y > p.y + LEVEL)
        {
            keys.push_back(KEY_UP);
        }
        else if (e.y < p.y - LEVEL)
        {
            keys.push_back(KEY_DOWN);
        }
        return keys;
    }

    // The nearest enemy bullet on the ship's depth closing in within DODGE, or null.
    static const Bullet* ThreatGet(const Point3<float>& p)
    {
        const Bullet* threat = nullptr;
        float best = DODGE;
        for (const Bullet* bullet : MainGame::instance.enemyBullets)
        {
            if (bullet->done || !bullet->sprite || bullet->sprite->depth != p.z)
            {
                continue;
            }
            const float dx = p.x - bullet->sprite->position.x;
            const float dy = p.y - bullet->sprite->position.y;
            const float d = std::sqrt(dx * dx + dy * dy);
            const bool closing = dx * bullet->velocity.x + dy * bullet->velocity.y > 0.0f;
            if (closing && d < best && std::fabs(dy) < DODGE_HEIGHT)
            {
                threat = bullet;
                best = d;
            }
        }
        return threat;
    }

    // The nearest enemy in play on the lane, or null.
    static const Enemy* NearestGet(int lane, const Point3<float>& p)
    {
        const Enemy* nearest = nullptr;
        float best = 0.0f;
        for (const Enemy* enemy : MainGame::instance.enemies)
        {
            if (enemy->dead || enemy->lane != lane || !enemy->animation)
            {
                continue;
            }
            const float d = std::fabs(enemy->PlaceGet().x - p.x);
            if (!nearest || d < best)
            {
                nearest = enemy;
                best = d;
            }
        }
        return nearest;
    }

private:
    // A tap towards the nearest lane with enemies: the key held for one frame, then released.
    void LaneChoose(const Player& player, std::vector<int>* keys)
    {
        if (laneKeyHeld || player.state != Player::PLAYER_FLYING)
        {
            laneKeyHeld = false;
            return;
        }
        int want = -1;
        for (int step = 1; step < MainGame::LANE_COUNT && want < 0; ++step)
        {
            for (int lane : {player.lane + step, player.lane - step})
            {
                if (lane >= 0 && lane < MainGame::LANE_COUNT && want < 0 && NearestGet(lane, Point3<float>()))
                {
                    want = lane;
                }
            }
        }
        if (want < 0)
        {
            return;
        }
        keys->push_back(want > player.lane ? +Player::KEY_LANE_FURTHER : +Player::KEY_LANE_NEARER);
        laneKeyHeld = true;
    }

    bool laneKeyHeld = false;
};
} // namespace TestSupport
} // namespace Velmora
