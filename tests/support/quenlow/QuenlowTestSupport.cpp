/*
 * Runs Quenlow's game screen for a test and lets the test edit the running board, ball and sounds
 * directly. A cell goes from column and row to a world cube index and then to the game's own cube,
 * and the cell helpers build on that lookup. The helpers act on shared singletons, so the screen
 * must be started before the board or ball is touched, and the tear-down stops the game again.
 */
#include "QuenlowTestSupport.h"

#include "AwaitedTestSupport.h"
#include "GameStateManager.h"
#include "MainMenu.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"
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
// Naming the member through a derived struct satisfies the access check for a protected member,
// while the pointer keeps the base's type and so applies to any SoundManagerCommon. No object of
// this struct is needed.
struct MusicNameReader : SoundManagerCommon
{
    static std::string Get(SoundManagerCommon& sound) { return sound.*(&MusicNameReader::musicName); }
};
} // namespace

std::string QuenlowFixture::MusicNameGet()
{
    return MusicNameReader::Get(SoundManagerOpenAL::instance);
}

void QuenlowFixture::TearDown()
{
    GameStop();
    AwaitedListRelease();
    GameFixture::TearDown();
}

void QuenlowFixture::GameStart(unsigned seed, bool overMenu)
{
    ScreenStart(&game, seed);
    if (overMenu)
    {
        GameStateManager::instance.InsertBelow(&game, &MainMenu::instance);
    }
}

void QuenlowFixture::PlayReach()
{
    // The default bound is 3000 frames of 16 ms, 48 seconds of game time. A failed ASSERT leaves
    // only this function, so the calling test runs on unless it checks for the failure.
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLAY; })) << "the fly-in never ended";
}

Cube* QuenlowFixture::CubeAt(int column, int row) const
{
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    // Cells are numbered row by row: in a world 12 cubes wide, column 3 of row 2 is 3 + 2 * 12 =
    // 27.
    return game.CubeFind(world.CubeGet(column + row * static_cast<int>(world.worldSizeInCubes.x)));
}

Cube* QuenlowFixture::CellSet(int column, int row, int number)
{
    Cube* cube = CubeAt(column, row);
    if (!cube)
    {
        return nullptr;
    }
    // The present grid index is passed back in, so the cube is remade in its own cell.
    cube->Init(number, cube->vornCube->gridIndex);
    return cube;
}

Cube* QuenlowFixture::BoardLeave(int column, int row, int number)
{
    const int floor = QuenlowLevelData::FloorTemplateGet(game.level.floorType);
    for (Cube* cube : game.cubes)
    {
        // Indestructible blocks go too; cubes of other kinds stay as they are.
        if (cube->kind == QuenlowLevelData::KIND_BREAKABLE || cube->kind == QuenlowLevelData::KIND_TWO_HIT ||
            cube->kind == QuenlowLevelData::KIND_INDESTRUCTIBLE)
        {
            cube->Init(floor, cube->vornCube->gridIndex);
        }
    }
    // Set last, because the loop above would turn a block placed earlier into floor.
    return CellSet(column, row, number);
}

Box3<float> QuenlowFixture::CellBoxGet(int column, int row) const
{
    Cube* cube = CubeAt(column, row);
    // A cell without a cube gives a default-built box, not a failure.
    return cube && cube->vornCube ? cube->vornCube->bounds : Box3<float>();
}

Ball* QuenlowFixture::BallSet(const Point3<float>& p, const Point3<float>& v, unsigned age)
{
    // There must be at least one ball; the others are left untouched.
    Ball* ball = game.balls.front();
    ball->state = Ball::STATE_MOVING;
    ball->age = age;
    ball->velocity = v;
    SpritePlace::PositionSet(ball->sprite, p);
    return ball;
}

int QuenlowFixture::Playing(MainGame::SoundId id)
{
    Sound* sound = game.sounds.Get(id);
    return sound ? sound->PlayingCountGet() : -1;
}

void QuenlowFixture::SoundsStop()
{
    for (int i = 0; i < MainGame::SOUND_COUNT; i++)
    {
        if (Sound* sound = game.sounds.Get(i))
        {
            sound->Stop();
        }
    }
}

int QuenlowFixture::SpritesCount(int number) const
{
    Table<VornSprite*>& sprites = VornManagerOpenGL::instance.sprites;
    int count = 0;
    for (int i = 0; i < sprites.SizeGet(); i++)
    {
        // A sprite marked for removal can still be in the table, so it is left out of the count.
        count += sprites[i]->templateNumber == number && !sprites[i]->removeRequested ? 1 : 0;
    }
    return count;
}

VornSprite* QuenlowFixture::SpriteFirst(int number) const
{
    Table<VornSprite*>& sprites = VornManagerOpenGL::instance.sprites;
    for (int i = 0; i < sprites.SizeGet(); i++)
    {
        if (sprites[i]->templateNumber == number && !sprites[i]->removeRequested)
        {
            return sprites[i];
        }
    }
    return nullptr;
}
} // namespace TestSupport
} // namespace Velmora
