/*
 * Runs Rastiva's game screen for tests and can swap the level's landscape for one written as text
 * rows. LayoutSet clears the world, turns the rows into a JSON document held in memory, parses it
 * and has the game check and build the result. The fixture owns the parsed layout and the game's
 * level data only points at it, which fixes when it may be freed. Cells are addressed as column +
 * row * width throughout.
 */
#include "RastivaTestSupport.h"

#include "GameStateManager.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "MainMenu.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cmath>

namespace Velmora
{
namespace TestSupport
{
namespace
{
// Reaches the protected tune name through a member pointer taken in a derived struct.
struct MusicNameReader : SoundManagerCommon
{
    static std::string Get(SoundManagerCommon& sound) { return sound.*(&MusicNameReader::musicName); }
};

VornManagerOpenGL& World()
{
    return VornManagerOpenGL::instance;
}

// A plain cube of the levels' templates, which no landing changes.
const int MAP_CUBE_TEMPLATE = 10;
} // namespace

std::string RastivaFixture::MusicNameGet()
{
    return MusicNameReader::Get(SoundManagerOpenAL::instance);
}

void RastivaFixture::TearDown()
{
    GameStop();
    // Freed only after the game has stopped, because its level data still points at the layout.
    LayoutFree();
    GameFixture::TearDown();
}

void RastivaFixture::LayoutFree()
{
    if (layout)
    {
        layout->Deinit();
        delete layout;
        // Cleared so that a second call does nothing; both LayoutSet and TearDown call this.
        layout = nullptr;
    }
}

void RastivaFixture::GameStart(unsigned seed, bool overMenu)
{
    ScreenStart(&game, seed);
    if (overMenu)
    {
        GameStateManager::instance.InsertBelow(&game, &MainMenu::instance);
    }
}

void RastivaFixture::PlayReach()
{
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLAY; })) << "the fly-in never ended";
}

int RastivaFixture::WorldWidthGet() const
{
    return static_cast<int>(std::trunc(World().worldSizeInCubes.x));
}

void RastivaFixture::LayoutSet(const std::vector<std::string>& rows, int blockType,
                               const std::vector<MapCube>& mapCubes)
{
    // The level lets go of its own objects before the world's cubes and sprites are taken away.
    game.LevelDeinit();
    for (int i = 0; i < World().cubes.SizeGet(); i++)
    {
        if (World().cubes[i])
        {
            World().cubes[i]->removeRequested = true;
        }
    }
    for (int i = 0; i < World().sprites.SizeGet(); i++)
    {
        SpritePlace::Release(World().sprites[i]);
    }
    // A step of no time lets the world carry out the removals requested above before new cubes are
    // placed.
    World().UpdateTimeStep(0);
    for (const MapCube& cube : mapCubes)
    {
        CubeFlatSet(cube.column, cube.row, cube.top, MAP_CUBE_TEMPLATE);
    }
    std::string text = "[";
    for (size_t i = 0; i < rows.size(); i++)
    {
        // Rows "aaa" and "bbb" become ["aaa","bbb"]. They are pasted in unescaped, so a row must
        // not hold a quote or a backslash.
        text += (i ? ",\"" : "\"") + rows[i] + "\"";
    }
    text += "]";
    MemoryFileManager files;
    files.files["Layout.json"] = text;
    JSONParser parser;
    // The previous layout goes here, after LevelDeinit and before its pointer is overwritten.
    LayoutFree();
    layout = parser.Load("Layout", &files, HEAP_DEFAULT, HEAP_TEMP);
    game.levelData.layout = layout;
    game.levelData.blockType = blockType;
    MainGame::LayoutCheck(&game.levelData);
    game.LayoutBuild();
    // Comes after LayoutBuild, so the player is set up on the new landscape.
    player.LevelInit();
    game.levelReady = true;
    game.StateSet(MainGame::STATE_PLAY);
}

Cube* RastivaFixture::CubeAt(int column, int row) const
{
    return game.CubeFind(World().CubeGet(column + row * WorldWidthGet()));
}

int RastivaFixture::TemplateAt(int column, int row) const
{
    VornCubeCommon* cube = World().CubeGet(column + row * WorldWidthGet());
    return cube ? cube->templateNumber : -1;
}

Point3<float> RastivaFixture::CellTopGet(int column, int row) const
{
    VornCubeCommon* cube = World().CubeGet(column + row * WorldWidthGet());
    if (cube)
    {
        return cube->CentreGet();
    }
    const Point2<float> corner = World().CubeOriginGet(column + row * WorldWidthGet());
    const Point2<float>& size = World().cubeSizeInUnits;
    // The grid's second axis is the world's z, so corner.y goes into z. With a corner at (20, 30)
    // and cubes 10 by 10, the point is (25, 0, 35).
    return Point3<float>(corner.x + size.x / 2.0f, 0.0f, corner.y + size.y / 2.0f);
}

void RastivaFixture::Hop(int key)
{
    // The key is held for this frame only, so the frames that follow cannot start another hop. The
    // last frame gives the game one update with the hop finished.
    Frame(16, {key});
    Until([this]() { return player.movementTransition.FinishedCheck(); });
    Frame(16);
}

VornSprite* RastivaFixture::SpriteOn(int number, int column, int row)
{
    VornSprite* sprite = SpritePlace::Create(number);
    // The position is the centre of the cell's top, or altitude 0 where the cell has no cube.
    SpritePlace::PositionSet(sprite, CellTopGet(column, row));
    return sprite;
}

int RastivaFixture::Playing(MainGame::SoundId id)
{
    Sound* sound = game.sounds.Get(id);
    return sound ? sound->PlayingCountGet() : -1;
}

void RastivaFixture::SoundsStop()
{
    for (int i = 0; i < MainGame::SOUND_COUNT; i++)
    {
        if (Sound* sound = game.sounds.Get(i))
        {
            sound->Stop();
        }
    }
}
} // namespace TestSupport
} // namespace Velmora
