/*
 * Brings the board game to its playing state, empties its board and condenses the play into one
 * hash. Clearing goes through the game's own recycle calls, so the lists of active objects shrink
 * as they do so. The hash reads those same lists, along with the player's place and score.
 */
#include "TavelinTestSupport.h"

#include "AwaitedTestSupport.h"
#include "Ant.h"
#include "Bug.h"
#include "Bullet.h"
#include "Explosion.h"
#include "Explosive.h"
#include "FloatyScore.h"
#include "MainGame.h"
#include "NatureObject.h"
#include "Roach.h"
#include "SideRoach.h"
#include "Spider.h"
#include "SpritePlace.h"
#include "Wasp.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace TestSupport
{
namespace
{
const int FRAMES_TO_PLAY_MAX = 2000;
} // namespace

TavelinFixture::TavelinFixture() : GameFixture("tavelin"), game(MainGame::instance) {}

void TavelinFixture::GameStart(unsigned seed)
{
    ScreenStart(&game, seed);
}

void TavelinFixture::TearDown()
{
    AwaitedListRelease();
    GameFixture::TearDown();
}

GameState* TavelinFixture::GameScreenGet()
{
    return &game;
}

void TavelinFixture::ReplayGameStart(unsigned seed)
{
    GameStart(seed);
}

PlayProgress TavelinFixture::ProgressGet() const
{
    return {game.stage, player.lives, player.ScoreGet()};
}

void TavelinFixture::PlayReach()
{
    for (int i = 0; i < FRAMES_TO_PLAY_MAX && game.state != MainGame::STATE_PLAYING; ++i)
    {
        Frame();
    }
    // The loop ends either on reaching play or on running out of frames, so the state is checked
    // again rather than the count.
    ASSERT_EQ(game.state, MainGame::STATE_PLAYING) << "the fly-in never ended";
}

void TavelinFixture::BugsClear()
{
    // Relies on Recycle taking the bug out of bugsActive, or the loop would not end. The front is
    // fetched anew each round, so no iterator is held while the list changes.
    while (!game.bugsActive.empty())
    {
        game.bugsActive.front()->Recycle();
    }
}

void TavelinFixture::BoardClear()
{
    // Floating scores are not recycled here, and StateHashGet still counts those in play.
    BugsClear();
    while (!game.nature.ActiveGet().empty())
    {
        game.NatureRecycle(game.nature.ActiveGet().front());
    }
    while (!game.explosives.ActiveGet().empty())
    {
        game.ExplosiveRecycle(game.explosives.ActiveGet().front());
    }
    while (!game.explosions.ActiveGet().empty())
    {
        game.ExplosionRecycle(game.explosions.ActiveGet().front());
    }
    while (!game.bullets.ActiveGet().empty())
    {
        game.BulletRecycle(game.bullets.ActiveGet().front());
    }
}

namespace
{
template <class T>
void PoolHashAdd(StateHash* hash, const Pool<T>& pool)
{
    // The count goes in first to mark where each pool ends: one bullet and two explosives differ
    // from two bullets and one explosive, even at the same three places.
    hash->Add(pool.ActiveGet().size());
    for (const T* object : pool.ActiveGet())
    {
        hash->Add(SpritePlace::PositionGet(object->sprite));
    }
}
} // namespace

uint64_t TavelinFixture::StateHashGet() const
{
    StateHash hash;
    hash.Add(game.state);
    hash.Add(game.stage);
    hash.Add(player.ScoreGet());
    hash.Add(SpritePlace::PositionGet(player.sprite));
    PoolHashAdd(&hash, game.bullets);
    PoolHashAdd(&hash, game.explosives);
    PoolHashAdd(&hash, game.explosions);
    PoolHashAdd(&hash, game.floatyScores);
    PoolHashAdd(&hash, game.nature);
    PoolHashAdd(&hash, game.spiders);
    PoolHashAdd(&hash, game.roaches);
    PoolHashAdd(&hash, game.sideRoaches);
    PoolHashAdd(&hash, game.wasps);
    PoolHashAdd(&hash, game.ants);
    return hash.Get();
}

Point3<float> TavelinFixture::BoxCentreGet(VornSprite* sprite)
{
    // The box's x, y and z are its low corner, so half of each size is added: x 10 with width 4
    // gives 12.
    Box3<float> box = sprite->CollisionBoxWorldGet();
    return Point3<float>(box.x + box.width / 2.0f, box.y + box.height / 2.0f, box.z + box.depth / 2.0f);
}
} // namespace TestSupport
} // namespace Velmora
