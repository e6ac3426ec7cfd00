/*
 * Starts the game for tests, carries it to the playing state and gives them positions relative to
 * the loaded cave instead of fixed grid columns. CaveColumnGet finds the left wall on each call,
 * and CaveXGet builds on it, so both need a loaded level.
 */
#include "PellivarTestSupport.h"

#include "AnimatedBackgroundManager.h"
#include "CubeTop.h"
#include "Enemy.h"
#include "SpriteAnimation.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace TestSupport
{
void PellivarFixture::SetUp()
{
    GameFixture::SetUp();
    AnimatedBackgroundManager::instance.Init();
}

void PellivarFixture::TearDown()
{
    GameStop();
    AnimatedBackgroundManager::instance.Deinit();
    GameFixture::TearDown();
}

void PellivarFixture::GameStart(unsigned seed, bool overMenu)
{
    ScreenStart(&game, seed, overMenu);
}

void PellivarFixture::PlayReach()
{
    // A failed assertion returns from this function only, leaving the invincibility as it was; the
    // calling test carries on unless it checks for the failure.
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLAYING; }, 2000, 10))
        << "the float-in never ended";
    player.TemporarilyInvincibleSet(false);
}

void PellivarFixture::HeroPlace(const Point3<float>& p)
{
    SpritePlace::PositionSet(player.sprite, p);
    player.velocityY = 0.0f;
}

void PellivarFixture::EnemiesClear()
{
    TableClear(game.enemies, ObjectDelete);
}

std::string PellivarFixture::HeroAnimationGet() const
{
    VornSprite* sprite = player.sprite;
    return sprite && sprite->animation && sprite->animation->name ? sprite->animation->name : "";
}

Point3<float> PellivarFixture::CellStandPointGet(int column, int row) const
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    VornCubeCommon* cube = world.CubeGet(column + row * static_cast<int>(world.worldSizeInCubes.x));
    // An empty cell gives the origin, which looks like any other point, so callers should pass a
    // cell that has a cube.
    return cube ? CubeTop::StandPointGet(cube) : Point3<float>(0.0f, 0.0f, 0.0f);
}

int PellivarFixture::CaveColumnGet(int k)
{
    // The left wall: the last wall of the front row before its first cube that is none.
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int columns = static_cast<int>(world.worldSizeInCubes.x);
    const int front = static_cast<int>(world.worldSizeInCubes.y) - 1;
    // Walls are followed from column 0 until the first cell that is empty or another Number. With
    // walls in columns 0 and 1 and a floor cube in 2, wall ends as 1 and k = 1 gives column 2. If
    // column 0 is no wall, the result is just k.
    int wall = 0;
    for (int column = 0; column < columns; ++column)
    {
        VornCubeCommon* cube = world.CubeGet(column + front * columns);
        if (!cube || cube->templateNumber != MainGame::CUBE_WALL)
        {
            break;
        }
        wall = column;
    }
    return wall + k;
}

float PellivarFixture::CaveXGet(float x)
{
    // Measured from the left edge of the wall column: wall 1, cells 32 wide and x = 40 give 72.
    return static_cast<float>(CaveColumnGet(0)) * VornManagerOpenGL::instance.cubeSizeInUnits.x + x;
}

std::vector<Bubble*> PellivarFixture::BubblesGet() const
{
    std::vector<Bubble*> all = game.bubbles.ActiveGet();
    all.insert(all.end(), game.bubbles.FreeGet().begin(), game.bubbles.FreeGet().end());
    return all;
}
} // namespace TestSupport
} // namespace Velmora
