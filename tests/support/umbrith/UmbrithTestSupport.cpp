/*
 * Places the player, finds cells and sprites, and controls sounds in a hopping game's cube world.
 * Cells are given as column and row, while the world keeps its cubes in one flat list where the
 * index is column + row * columns; CubeAt, CellFind and PlayerCellGet all convert by that rule.
 * The sprite searches pass over sprites whose removal has been requested, so a test does not pick
 * up one that is on its way out.
 */
#include "UmbrithTestSupport.h"

#include "GameStateManager.h"
#include "MainMenu.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace Velmora
{
namespace TestSupport
{
namespace
{
struct MusicNameReader : SoundManagerCommon
{
    static std::string Get(SoundManagerCommon& sound) { return sound.*(&MusicNameReader::musicName); }
};

VornManagerOpenGL& World()
{
    return VornManagerOpenGL::instance;
}

int ColumnsGet()
{
    return static_cast<int>(World().worldSizeInCubes.x);
}
} // namespace

std::string UmbrithFixture::MusicNameGet()
{
    return MusicNameReader::Get(SoundManagerOpenAL::instance);
}

bool UmbrithFixture::MusicStop()
{
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    sound.musicSource.Stop();
    // Waits at most 200 times 5 ms, about a second. The check is repeated in the return, so a stop
    // during the last sleep still counts.
    for (int wait = 0; wait < 200 && !sound.musicSource.StoppedCheck(); ++wait)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return sound.musicSource.StoppedCheck();
}

void UmbrithFixture::TearDown()
{
    GameStop();
    GameFixture::TearDown();
}

void UmbrithFixture::GameStart(unsigned seed, bool overMenu)
{
    ScreenStart(&game, seed);
    if (overMenu)
    {
        // The menu is placed relative to the game screen, so the game screen has to be started
        // first.
        GameStateManager::instance.InsertBelow(&game, &MainMenu::instance);
    }
}

void UmbrithFixture::PlayReach()
{
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLAY; })) << "the fly-in never ended";
}

VornCubeCommon* UmbrithFixture::CubeAt(int column, int row)
{
    // Without this check a column outside the world would land in another row: with 10 columns,
    // column 10 of row 0 is index 10, which is column 0 of row 1.
    if (column < 0 || column >= ColumnsGet())
    {
        return nullptr;
    }
    return World().CubeGet(column + row * ColumnsGet());
}

void UmbrithFixture::CellFind(int number, int* column, int* row)
{
    *column = *row = -1;
    Table<VornCubeOpenGL*>& cubes = World().cubes;
    // The lowest index wins; with 10 columns, index 23 is column 3, row 2. With no match both
    // results stay -1, for which CubeAt gives null.
    for (int i = 0; i < cubes.SizeGet(); i++)
    {
        VornCubeCommon* cube = World().CubeGet(i);
        if (cube && cube->templateNumber == number)
        {
            *column = i % ColumnsGet();
            *row = i / ColumnsGet();
            return;
        }
    }
}

void UmbrithFixture::PlayerPut(int column, int row)
{
    VornCubeCommon* cube = CubeAt(column, row);
    ASSERT_NE(cube, nullptr) << "no cube at " << column << ", " << row;
    const Point3<float> top = Player::CubeTopCentreGet(cube);
    SpritePlace::PositionSet(player.sprite, top);
    // Both ends of the hop move to the new cell and the hop is marked finished, so one under way
    // cannot carry the player back to the old cell.
    player.hopTransition.beginValue = player.hopTransition.endValue = top;
    player.hopTransition.FinishedSet();
}

void UmbrithFixture::PlayerCellGet(int* column, int* row) const
{
    // A negative index means no cell. It needs its own case because integer division rounds
    // towards zero: -1 / 10 is 0, which would pass for row 0.
    const int index = World().CubeIndexGet(player.PositionGet());
    *column = index < 0 ? -1 : index % ColumnsGet();
    *row = index < 0 ? -1 : index / ColumnsGet();
}

int UmbrithFixture::Playing(MainGame::SoundId id)
{
    Sound* sound = game.sounds.Get(id);
    // Here -1 means there is no such sound, while 0 means it exists but is not playing.
    return sound ? sound->PlayingCountGet() : -1;
}

void UmbrithFixture::SoundsStop()
{
    for (int i = 0; i < MainGame::SOUND_COUNT; i++)
    {
        if (Sound* sound = game.sounds.Get(i))
        {
            sound->Stop();
        }
    }
}

int UmbrithFixture::SpritesCount(int number)
{
    Table<VornSprite*>& sprites = World().sprites;
    int count = 0;
    for (int i = 0; i < sprites.SizeGet(); i++)
    {
        count += sprites[i]->templateNumber == number && !sprites[i]->removeRequested ? 1 : 0;
    }
    return count;
}

VornSprite* UmbrithFixture::SpriteFirst(int number)
{
    Table<VornSprite*>& sprites = World().sprites;
    for (int i = 0; i < sprites.SizeGet(); i++)
    {
        if (sprites[i]->templateNumber == number && !sprites[i]->removeRequested)
        {
            return sprites[i];
        }
    }
    return nullptr;
}

VornSprite* UmbrithFixture::SpriteNamed(const char* name)
{
    Table<VornSprite*>& sprites = World().sprites;
    // Searches from the end, so of several sprites with the name it returns the one last in the
    // table, whereas SpriteFirst returns the earliest match.
    for (int i = sprites.SizeGet() - 1; i >= 0; i--)
    {
        const char* templateName = sprites[i]->templateName;
        // The name may be null, which strcmp does not accept, so that is tested first.
        if (templateName && strcmp(templateName, name) == 0 && !sprites[i]->removeRequested)
        {
            return sprites[i];
        }
    }
    return nullptr;
}
} // namespace TestSupport
} // namespace Velmora
