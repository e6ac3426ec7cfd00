// The player's touches on the real data: vehicles take one life per death, also with a freeze
// bonus in the same pass, logs carry, other sprites do nothing; the lanes run while playing and
// stop while the traffic is frozen.
#include "UmbrithTestSupport.h"

#include "Bonus.h"
#include "SpritePlace.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class CollisionsTest : public UmbrithFixture
{
protected:
    // Playing on level 1, the player on its start cell (ground, away from the lanes).
    void PlayOnStart()
    {
        GameStart();
        PlayReach();
        player.LogSet(true);
    }
    // A sprite of the Number on the player, with its Skills speeds.
    VornSprite* OnPlayer(int number, int speedX = 0, int speedZ = 0)
    {
        VornSprite* sprite = VornManagerOpenGL::instance.SpriteAdd(number);
        EXPECT_NE(sprite, nullptr) << number;
        if (sprite)
        {
            SpritePlace::PositionSet(sprite, player.PositionGet());
            sprite->skills[0] = speedX;
            sprite->skills[1] = speedZ;
        }
        return sprite;
    }
};

TEST_F(CollisionsTest, WhatTouchesThePlayer)
{
    struct Touch
    {
        int number;
        int speedX;
        int speedZ;
    };
    struct Case
    {
        const char* name;
        std::vector<Touch> touches;
        int lives;
        bool onLog;
        Point3<float> ride;
    };
    const Case cases[] = {
        {"nothing", {}, 3, false, {0, 0, 0}},
        {"a log", {{150, 30, 0}}, 3, true, {30, 0, 0}},
        {"two logs: the last carries", {{151, 0, -20}, {150, -25, 0}}, 3, true, {-25, 0, 0}},
        {"two vehicles: one life", {{100, 40, 0}, {113, 0, -40}}, 2, false, {0, 0, 0}},
        {"a vehicle, then a log", {{126, 0, 30}, {150, 30, 0}}, 2, true, {30, 0, 0}},
        {"neither", {{160, 0, 0}, {161, 0, 0}}, 3, false, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        PlayOnStart();
        for (const Touch& t : c.touches)
        {
            OnPlayer(t.number, t.speedX, t.speedZ);
        }
        game.ProcessCollisions();
        EXPECT_EQ(player.lives, c.lives) << c.name;
        EXPECT_EQ(player.onLog, c.onLog) << c.name;
        EXPECT_EQ(player.rideVelocity, c.ride) << c.name;
        EXPECT_EQ(game.state, c.lives < 3 ? MainGame::STATE_LIFE_LOST : MainGame::STATE_PLAY) << c.name;
        EXPECT_EQ(Playing(MainGame::SOUND_DEATH), c.lives < 3 ? 1 : 0) << c.name;
        GameStop();
    }
}

TEST_F(CollisionsTest, AVehicleInAFrameOfPlayCostsOneLife)
{
    PlayOnStart();
    OnPlayer(104, 0, 0);
    OnPlayer(105, 0, 0);
    Frame();
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(player.state, Player::PLAYER_HIT);
    EXPECT_EQ(game.state, MainGame::STATE_LIFE_LOST);
    // While the life is lost nothing touches the player any more.
    OnPlayer(106, 0, 0);
    Frames(10);
    EXPECT_EQ(player.lives, 2);
}

TEST_F(CollisionsTest, AFreezeBonusInTheSamePassAsAVehicleLeavesTheLifeLost)
{
    const struct Case
    {
        const char* order;
        bool vehicleFirst;
    } cases[] = {{"a vehicle, then the freeze", true}, {"the freeze, then a vehicle", false}};
    Table<VornSprite*>& sprites = VornManagerOpenGL::instance.sprites;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.order);
        PlayOnStart();
        VornSprite* freeze = nullptr;
        for (Bonus* bonus : game.bonuses)
        {
            if (bonus->sprite->templateNumber == MainGame::BONUS_KIND_FREEZE)
            {
                freeze = bonus->sprite;
                bonus->ActivatedSet();
            }
        }
        ASSERT_NE(freeze, nullptr);
        SpritePlace::PositionSet(freeze, player.PositionGet());
        // The touches come in the world's table order: the bonus is moved before or after the
        // vehicle, which is added last.
        sprites.RemoveIndex(sprites.FindIndex(freeze));
        if (!c.vehicleFirst)
        {
            sprites.Add(freeze);
        }
        OnPlayer(100);
        if (c.vehicleFirst)
        {
            sprites.Add(freeze);
        }
        game.ProcessCollisions();
        EXPECT_EQ(player.lives, 2);
        EXPECT_EQ(player.state, Player::PLAYER_HIT);
        EXPECT_EQ(game.state, MainGame::STATE_LIFE_LOST);
        // The lost life runs its course: the level again, with the life gone.
        ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_FLY_IN; }));
        EXPECT_EQ(player.lives, 2);
        EXPECT_EQ(player.state, Player::PLAYER_START);
        GameStop();
    }
}

TEST_F(CollisionsTest, FrozenTrafficStandsWhileTheTimerRuns)
{
    PlayOnStart();
    std::vector<VornSprite*> traffic;
    std::vector<Point3<float>> before;
    Table<VornSprite*>& sprites = VornManagerOpenGL::instance.sprites;
    for (int i = 0; i < sprites.SizeGet(); i++)
    {
        const int n = sprites[i]->templateNumber;
        if (!sprites[i]->removeRequested && ((n >= 100 && n <= 126) || n == 150 || n == 151))
        {
            traffic.push_back(sprites[i]);
            before.push_back(SpritePlace::PositionGet(sprites[i]));
        }
    }
    ASSERT_GT(traffic.size(), 5u) << "the pre-run filled no lane";
    game.BonusApply(MainGame::BONUS_KIND_FREEZE);
    const unsigned time = game.timeRemaining;
    const int spritesBefore = sprites.SizeGet();
    Frames(60);
    EXPECT_EQ(game.state, MainGame::STATE_TRAFFIC_FROZEN);
    EXPECT_EQ(game.timeRemaining, time - 60 * 16);
    for (size_t i = 0; i < traffic.size(); i++)
    {
        EXPECT_EQ(SpritePlace::PositionGet(traffic[i]), before[i]) << i;
    }
    EXPECT_LE(sprites.SizeGet(), spritesBefore) << "a lane spawned while frozen";
    // The freeze ends after its time; the lanes move again.
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLAY; }, 400));
    // One frame: what leaves the cubes in it is only deleted in the next.
    Frame();
    int moved = 0;
    for (size_t i = 0; i < traffic.size(); i++)
    {
        moved += SpritePlace::PositionGet(traffic[i]) == before[i] ? 0 : 1;
    }
    EXPECT_EQ(moved, static_cast<int>(traffic.size()));
}
} // namespace
