// MainGame's levels: loading, the landscape from "LevelData", the game cubes, reset, the next level
// and the hand-offs.
#include "MainGame.h"

#include "CheckedFormat.h"
#include "Cube.h"
#include "Debug.h"
#include "FileManager.h"
#include "GameAccess.h"
#include "JSONValue.h"
#include "LevelFlow.h"
#include "Player.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"

#include <cmath>
#include <cstdio>
#include <set>

namespace Velmora
{
void MainGame::LevelLoad(int n)
{
    LevelFlow::Load(*this, n);
}

void MainGame::NextLevelLoad()
{
    // A level without data ends the game as the last level does (warned at Init).
    if (!LevelFlow::MoreCheck(LevelDataPaths::CountGet(theConsts)))
    {
        LastLevelHandOffTry();
        return;
    }
    LevelFlow::Next(*this);
}

void MainGame::LevelReset()
{
    // Running out of lives is tested before any reload, so the level stays as it is while a
    // refused hand-off is tried again.
    if (Player::instance.lives < 1)
    {
        GameOverTry();
        return;
    }
    LevelFlow::Reload(*this);
}

void MainGame::GameOverTry()
{
    GameOverHandOff(Player::instance.rolling.score);
}

void MainGame::LastLevelHandOffTry()
{
    // A float holds whole numbers exactly up to 16777216; a larger score may be rounded on the
    // way, as 16777217 becomes 16777216.
    HighScoresHandOff(static_cast<double>(static_cast<float>(Player::instance.rolling.score)));
}

void MainGame::LevelInit()
{
    const int n = World().currentLevel;
    char line[64];
    CheckedFormat::IntegerFormat(line, sizeof(line), TextGet("Level"), n);
    LabelTextSet("MainGame.LevelText", line);
    if (n < 1 || n > LevelDataPaths::CountGet(theConsts))
    {
        // No data (warned at Init): nothing is set up, and the game ends.
        return;
    }
    LevelDataTake(n);
    char music[32];
    // A level type without a tune leaves the music alone.
    if (RastivaFiles::LevelTypeTuneGet(levelData.levelType, music, sizeof(music)))
    {
        SoundManagerOpenAL::instance.MusicPlay(music, true, 100, Sound::POSITION_DEFAULT,
                                               Sound::VELOCITY_DEFAULT, theFiles);
    }
    spawnFrequency = levelData.frequency;
    spawnTime = 0;
    spawnKinds.clear();
    for (const char* at = levelData.enemies; *at; at++)
    {
        // The character '3' becomes the number 3, and a digit written twice is listed twice.
        spawnKinds.push_back(*at - '0');
    }
    // The order matters from here on. LayoutBuild sets the start point and the player's cube index
    // before the player's own set-up, and the player must be in place before STATE_FLY_IN starts a
    // camera flight from its position.
    LayoutBuild();
    Player::instance.LevelInit();
    levelReady = true;
    SoundPlay(SOUND_GAME_START, false);
    StateSet(STATE_FLY_IN);
}

void MainGame::LevelDataTake(int n)
{
    // The function runs only for a level not yet held, so a rebuild after a death neither reads
    // nor checks again. Levels count from 1 and the data from 0, hence n - 1.
    levelData = levelsRead.Take(n,
                                [n](RastivaLevelData* level)
                                {
                                    level->Read(theConsts, n - 1);
                                    LayoutCheck(level);
                                });
}

int MainGame::LayoutCheck(RastivaLevelData* level)
{
    const VornManagerOpenGL& world = World();
    const std::set<int> templates = RastivaLevelData::CubeTemplatesGet(world.levelDefinition);
    RastivaLevelData::WorldGrid grid;
    // Truncated just as in LayoutBuild, so that the check and the build agree on the size of the
    // grid.
    grid.columns = static_cast<int>(std::trunc(world.worldSizeInCubes.x));
    grid.rows = static_cast<int>(std::trunc(world.worldSizeInCubes.y));
    // The grid keeps only a pointer, so the set must live until the check below has returned.
    grid.templates = &templates;
    grid.cubeWidth = world.cubeSizeInUnits.x;
    // The cubes of the level's map, the only ones before the layout is built.
    for (int i = 0; i < world.cubes.SizeGet(); i++)
    {
        if (world.cubes[i])
        {
            grid.mapCubes[i] = world.cubes[i]->FaceUpAltitudeGet();
        }
    }
    return level->LayoutCheck(grid);
}

void MainGame::LayoutBuild()
{
    const int worldWidth = static_cast<int>(std::trunc(World().worldSizeInCubes.x));
    const float cubeWidth = World().cubeSizeInUnits.x;
    bool started = false;
    // Cube::Init compares with the left neighbour standing in the world at that moment, so the
    // order of the cells affects which cubes are shadowed.
    for (size_t i = 0; i < levelData.cells.size(); i++)
    {
        Cube* cube = CellBuild(levelData.cells[i], worldWidth, cubeWidth);
        // The start is an index into the cells, not a grid index. A platform (null) or a cube
        // whose template gave no world cube cannot serve as the start.
        if (static_cast<int>(i) == levelData.start && cube && cube->vornCube)
        {
            started = true;
            startPoint = Player::TopCentreGet(cube->vornCube);
            Player::instance.cubeIndex = cube->gridIndex;
        }
    }
    if (!started)
    {
        DebugPrintf("No starting cube!\n");
    }
}

Cube* MainGame::CellBuild(const RastivaLevelData::Cell& cell, int worldWidth, float cubeWidth)
{
    // Cells are numbered row by row: column 3 of row 2 in a world 10 wide is 23.
    const int gridIndex = cell.column + worldWidth * cell.row;
    const float top = static_cast<float>(cell.height) * cubeWidth;
    // The faces lie one cube width apart: height 3 with a width of 10 gives a top at 30 and a
    // bottom at 20.
    const float bottom = static_cast<float>(cell.height - 1) * cubeWidth;
    if (cell.letter == 'X')
    {
        PlatformBuild(gridIndex, top, bottom);
        return nullptr;
    }
    Cube* cube = new Cube;
    cube->Init(RastivaLevelData::CubeTemplateGet(cell.letter, levelData.blockType), gridIndex, top, bottom);
    // A cube is listed even when it got no world cube: CubeFind passes over it, but LevelDoneCheck
    // still counts its done flag. Platforms are not listed, so they play no part in winning.
    cubes.push_back(cube);
    return cube;
}

void MainGame::PlatformBuild(int gridIndex, float top, float bottom)
{
    VornCubeOpenGL* platform = World().CubeAdd(RastivaLevelData::PLATFORM_CUBE, gridIndex);
    if (!platform)
    {
        return;
    }
    platform->VerticesSet(top, top, top, top, bottom, bottom, bottom, bottom);
    const Point3<float> centre = platform->CentreGet();
    // No pointer to the sprite is kept here; the collision code knows the platform by the template
    // numbers of its cube and sprite.
    VornSprite* sprite = SpritePlace::Create("Platform");
    SpritePlace::PositionSet(sprite, Point3<float>(centre.x, bottom, centre.z));
}

void MainGame::LevelDeinit()
{
    // This deletes the game cubes only; the world cubes they point to belong to the world manager.
    TableClear(cubes, ObjectDelete);
    spawnKinds.clear();
    // The NPC sprites stay with the world manager, which deletes every sprite at the next load.
    npcs.clear();
    Player::instance.Deinit();
    // Until LevelInit sets this again, FrameUpdate leaves the player and the state step alone.
    levelReady = false;
}

Cube* MainGame::CubeFind(const VornCubeCommon* vornCube) const
{
    if (!vornCube)
    {
        return nullptr;
    }
    for (Cube* cube : cubes)
    {
        if (cube->vornCube && static_cast<const VornCubeCommon*>(cube->vornCube) == vornCube)
        {
            return cube;
        }
    }
    return nullptr;
}

bool MainGame::LevelDoneCheck() const
{
    for (const Cube* cube : cubes)
    {
        if (!cube->done)
        {
            return false;
        }
    }
    return true;
}

void MainGame::ProcessCurrentCube()
{
    VornCubeCommon* under = World().CubeGet(Player::instance.position);
    if (!under)
    {
        return;
    }
    if (Cube* cube = CubeFind(under))
    {
        // This may put another world cube in the cell, so the pointer fetched above should not be
        // used afterwards. It must also come before the win test, which reads the done flag it
        // changes.
        cube->Upgrade();
    }
    if (LevelDoneCheck())
    {
        StateSet(STATE_LEVEL_WON);
    }
}

void MainGame::DeactivateCube(VornCubeCommon* vornCube)
{
    if (Cube* cube = CubeFind(vornCube))
    {
        cube->Downgrade();
    }
}
} // namespace Velmora
