/*
 * Puts the loaded level under a test's control: it starts the game, waits for play, swaps cubes
 * around one cell and sets the hero down on them. GameStart comes first, because the helpers read
 * the loaded world and PatchSet builds with the Number recorded there. A cell's index is column +
 * row * columns throughout.
 */
#include "DusmereTestSupport.h"

#include "AwaitedTestSupport.h"
#include "AnimatedBackgroundManager.h"
#include "GameStateManager.h"
#include "MainMenu.h"
#include "SpriteAnimation.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

namespace Velmora
{
namespace TestSupport
{
namespace
{
// Column and row steps of the neighbours, in PatchSet's order.
const int NEIGHBOUR_STEPS[8][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
} // namespace

void DusmereFixture::SetUp()
{
    GameFixture::SetUp();
    AnimatedBackgroundManager::instance.Init();
}

void DusmereFixture::TearDown()
{
    // Tearing down runs in the reverse order of SetUp, so the game stops while the background
    // manager still exists.
    GameStop();
    AwaitedListRelease();
    AnimatedBackgroundManager::instance.Deinit();
    GameFixture::TearDown();
}

void DusmereFixture::GameStart(unsigned seed, bool overMenu)
{
    ScreenStart(&game, seed, overMenu);
    VornCubeCommon* start = VornManagerOpenGL::instance.CubeGet(VornManagerOpenGL::instance.playerStartPoint);
    plainNumber = start ? start->templateNumber : 0;
}

void DusmereFixture::PlayReach()
{
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLAYING; }))
        << "the fly-in never ended";
}

void DusmereFixture::PatchSet(int column, int row, const float neighbours[8])
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    CubeFlatSet(column, row, 0.0f, plainNumber);
    for (int i = 0; i < 8; ++i)
    {
        // Neither index is checked, so the centre must lie at least one cell inside the grid, as
        // PatchCellGet's result does.
        const int c = column + NEIGHBOUR_STEPS[i][0];
        const int r = row + NEIGHBOUR_STEPS[i][1];
        if (neighbours[i] == NO_CUBE)
        {
            // The reference is to the world's own slot, so setting it to null empties the cell
            // instead of leaving a pointer to a deleted cube.
            VornCubeOpenGL*& cube = world.cubes[c + r * static_cast<int>(world.worldSizeInCubes.x)];
            if (cube)
            {
                cube->Deinit();
                delete cube;
                cube = nullptr;
            }
            continue;
        }
        CubeFlatSet(c, r, neighbours[i], plainNumber);
    }
}

Point3<float> DusmereFixture::CellPointGet(int column, int row, float dx, float dz) const
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int index = column + row * static_cast<int>(world.worldSizeInCubes.x);
    const Point2<float> origin = world.CubeOriginGet(index);
    // The origin is two-dimensional: its y is the world's z. Altitude is filled in afterwards from
    // the cube's top at this x and z, or stays 0 over an empty cell.
    Point3<float> p(origin.x + dx, 0.0f, origin.y + dz);
    VornCubeCommon* cube = world.CubeGet(index);
    p.y = cube ? cube->FaceUpAltitudeGet(p) : 0.0f;
    return p;
}

void DusmereFixture::HeroPlace(const Point3<float>& p)
{
    SpritePlace::PositionSet(player.sprite, p);
    player.velocityX = player.velocityY = player.velocityZ = 0.0f;
    player.grounded = true;
}

void DusmereFixture::PatchCellGet(int* column, int* row) const
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int columns = static_cast<int>(world.worldSizeInCubes.x);
    const int rows = static_cast<int>(world.worldSizeInCubes.y);
    // Division truncates to the cell holding the start point, then the clamp keeps a one-cell
    // margin: with 6 columns, 0 becomes 1 and 5 becomes 4. The grid needs at least 3 columns and 3
    // rows.
    const int c = static_cast<int>(world.playerStartPoint.x / world.cubeSizeInUnits.x);
    const int r = static_cast<int>(world.playerStartPoint.z / world.cubeSizeInUnits.y);
    *column = c < 1 ? 1 : (c > columns - 2 ? columns - 2 : c);
    *row = r < 1 ? 1 : (r > rows - 2 ? rows - 2 : r);
}

std::string DusmereFixture::HeroAnimationGet() const
{
    VornSprite* sprite = player.sprite;
    return sprite && sprite->animation && sprite->animation->name ? sprite->animation->name : "";
}
} // namespace TestSupport
} // namespace Velmora
