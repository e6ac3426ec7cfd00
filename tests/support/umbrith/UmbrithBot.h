#pragma once
// A simple Umbrith player: once a hop has ended it hops towards the goal (away from the camera)
// when the cell ahead is safe for the hop and a moment after it: a road cell no vehicle sweeps
// over in that time, a water cell a log will cover when the hop lands, or firm ground. Blocked
// ahead, it steps sideways towards the goal's column on safe cells, and it leaves a cell a
// vehicle is about to sweep over. Header only; main thread only.

#include "BotKeys.h"
#include "MainGame.h"
#include "Player.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace TestSupport
{
class UmbrithBot
{
public:
    // marginTime: seconds a cell must stay clear after a hop lands.
    explicit UmbrithBot(float marginTime = MARGIN_TIME) : marginTime(marginTime) {}

    // The keys for the next frame.
    BotKeys Choose()
    {
        BotKeys keys;
        Player& player = Player::instance;
        if (!player.sprite || player.state != Player::PLAYER_PLAYING || !player.hopTransition.FinishedCheck())
        {
            return keys;
        }
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        VornCubeCommon* here = world.CubeGet(player.PositionGet());
        if (!here)
        {
            return keys;
        }
        const float hop = static_cast<float>(MainGame::instance.PLAYER_MOVEMENT_DURATION) / 1000.0f;
        const bool hereSafe = SafeCheck(here, player.PositionGet(), 0.0f, hop + marginTime, true);
        const Player::Direction choice = Pick(here, hereSafe, hop);
        keys.left = choice == Player::DIRECTION_LEFT;
        keys.right = choice == Player::DIRECTION_RIGHT;
        keys.down = choice == Player::DIRECTION_FRONT;
        keys.up = choice == Player::DIRECTION_BACK;
        return keys;
    }

private:
    Player::Direction Pick(VornCubeCommon* here, bool hereSafe, float hop)
    {
        if (Acceptable(here, Player::DIRECTION_BACK, hop))
        {
            return Player::DIRECTION_BACK;
        }
        const Player::Direction towards = TowardsGoalGet(here);
        if (towards != Player::DIRECTION_NONE && Acceptable(here, towards, hop))
        {
            return towards;
        }
        if (hereSafe)
        {
            return Player::DIRECTION_NONE;
        }
        for (Player::Direction d : {Player::DIRECTION_LEFT, Player::DIRECTION_RIGHT, Player::DIRECTION_FRONT})
        {
            if (Acceptable(here, d, hop))
            {
                return d;
            }
        }
        return Player::DIRECTION_NONE;
    }

    // The sideways step towards the nearest goal's column, none when in it (or no goal).
    static Player::Direction TowardsGoalGet(VornCubeCommon* here)
    {
        Table<VornCubeOpenGL*>& cubes = VornManagerOpenGL::instance.cubes;
        const float x = here->CentreGet().x;
        float best = 1.0e9f;
        float goalX = x;
        for (int i = 0; i < cubes.SizeGet(); i++)
        {
            VornCubeCommon* cube = VornManagerOpenGL::instance.CubeGet(i);
            if (cube && cube->templateNumber == MainGame::CUBE_GOAL)
            {
                const float dx = cube->CentreGet().x - x;
                if ((dx < 0.0f ? -dx : dx) < best)
                {
                    best = dx < 0.0f ? -dx : dx;
                    goalX = cube->CentreGet().x;
                }
            }
        }
        if (goalX > x + 1.0f)
        {
            return Player::DIRECTION_RIGHT;
        }
        return goalX < x - 1.0f ? Player::DIRECTION_LEFT : Player::DIRECTION_NONE;
    }

    static VornCubeCommon* Neighbour(VornCubeCommon* here, Player::Direction d)
    {
        VornManagerOpenGL& world = VornManagerOpenGL::instance;
        switch (d)
        {
            case Player::DIRECTION_RIGHT:
                return world.AdjacentRightCubeGet(here);
            case Player::DIRECTION_FRONT:
                return world.AdjacentFrontCubeGet(here);
            case Player::DIRECTION_LEFT:
                return world.AdjacentLeftCubeGet(here);
            case Player::DIRECTION_BACK:
                return world.AdjacentBackCubeGet(here);
            default:
                return nullptr;
        }
    }

    // A hop the player would take, onto a cell safe when it lands and a while after.
    bool Acceptable(VornCubeCommon* here, Player::Direction d, float hop) const
    {
        VornCubeCommon* to = Neighbour(here, d);
        if (!to || to->FaceUpAltitudeGet() - here->FaceUpAltitudeGet() > Player::HOP_STEP_UP_LIMIT)
        {
            return false;
        }
        return SafeCheck(to, Player::CubeTopCentreGet(to), hop, hop + marginTime, false);
    }

    // Water: a log covers the point at from (or the player rides one now); elsewhere no vehicle
    // sweeps over the point between now and to (seconds).
    static bool SafeCheck(VornCubeCommon* cube, const Point3<float>& p, float from, float to, bool standing)
    {
        if (cube->templateNumber == MainGame::CUBE_WATER)
        {
            return standing ? Player::instance.onLog : LogUnderCheck(p, from);
        }
        Table<VornSprite*>& sprites = VornManagerOpenGL::instance.sprites;
        for (int i = 0; i < sprites.SizeGet(); i++)
        {
            const VornSprite* s = sprites[i];
            const int n = s->templateNumber;
            if (!s->removeRequested && n >= MainGame::NUMBER_VEHICLE_FIRST &&
                n <= MainGame::NUMBER_VEHICLE_LAST && SweepCheck(s, p, 0.0f, to, VEHICLE_MARGIN))
            {
                return false;
            }
        }
        return true;
    }

    static bool LogUnderCheck(const Point3<float>& p, float at)
    {
        Table<VornSprite*>& sprites = VornManagerOpenGL::instance.sprites;
        for (int i = 0; i < sprites.SizeGet(); i++)
        {
            const VornSprite* s = sprites[i];
            const int n = s->templateNumber;
            if (!s->removeRequested &&
                (n == MainGame::NUMBER_LOG_ALONG_X || n == MainGame::NUMBER_LOG_ALONG_Z) &&
                SweepCheck(s, p, at, at, -LOG_MARGIN))
            {
                return true;
            }
        }
        return false;
    }

    // Whether the sprite's box along its lane, moved over [from, to] seconds and grown by margin
    // (shrunk when negative), holds p's lane coordinate, in p's lane.
    static bool SweepCheck(const VornSprite* s, const Point3<float>& p, float from, float to, float margin)
    {
        const Box3<float> box = s->CollisionBoxWorldGet();
        const float cube = VornManagerOpenGL::instance.cubeSizeInUnits.x;
        const bool alongX = s->skills[0] != 0;
        const float speed = static_cast<float>(alongX ? s->skills[0] : s->skills[1]);
        const float begin = alongX ? box.x : box.z;
        const float size = alongX ? box.width : box.depth;
        const float laneOffset =
            alongX ? SpritePlace::PositionGet(s).z - p.z : SpritePlace::PositionGet(s).x - p.x;
        if (laneOffset > cube * 0.75f || laneOffset < -cube * 0.75f)
        {
            return false;
        }
        const float a = begin + speed * from;
        const float b = begin + speed * to;
        const float low = (a < b ? a : b) - margin;
        const float high = (a < b ? b : a) + size + margin;
        const float at = alongX ? p.x : p.z;
        return at >= low && at <= high;
    }

    // Seconds a cell must stay clear after a hop lands, by default.
    static constexpr float MARGIN_TIME = 0.35f;
    float marginTime;
    // Room around the player kept from vehicles, and inside a log's ends.
    static constexpr float VEHICLE_MARGIN = 14.0f;
    static constexpr float LOG_MARGIN = 6.0f;
};
} // namespace TestSupport
} // namespace Velmora
