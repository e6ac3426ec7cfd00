// MainGame's levels: loading, the board from "LevelData", reset, the next level and the hand-off.
#include "MainGame.h"

#include "Ball.h"
#include "CheckedFormat.h"
#include "Cube.h"
#include "FileManager.h"
#include "GameAccess.h"
#include "GameStateManager.h"
#include "JSONValue.h"
#include "LevelFlow.h"
#include "Player.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace Velmora
{
namespace
{
// The walls of the ball area stand this far inside the border cubes.
const float BALL_AREA_INSET = 2.5f;
} // namespace

void MainGame::LevelLoad(int n)
{
    LevelFlow::Load(*this, n);
}

void MainGame::NextLevelLoad()
{
    if (!LevelFlow::MoreCheck())
    {
        GameOverHandOff();
        return;
    }
    LevelFlow::Next(*this);
}

void MainGame::LevelInit()
{
    const int n = World().currentLevel;
    char line[64];
    CheckedFormat::IntegerFormat(line, sizeof(line), TextGet("Level"), n);
    LabelTextSet("MainGame.LevelText", line);
    enemySpawnTime = 0;
    if (n < 1 || n > levelDataCount)
    {
        return; // no data: nothing is set up and the hand-off follows
    }
    char music[32];
    if (QuenlowFiles::LevelTuneGet(theConsts, n, music, sizeof(music)))
    {
        SoundManagerOpenAL::instance.MusicPlay(music, true, 100, Sound::POSITION_DEFAULT,
                                               Sound::VELOCITY_DEFAULT, theFiles);
    }
    LevelDataRead(n);
    BoardPlacesSet();
    CubesBuild();
    Player::instance.LevelInit();
    BallAdd(true);
    levelReady = true;
    SoundPlay(SOUND_GAME_START, true);
    StateSet(STATE_FLY_IN);
}

void MainGame::LevelDataRead(int n)
{
    // A level's faults are warned the first time the game sets it up; later it is taken as mended.
    level = levelsRead.Take(n, [&](QuenlowLevelData* data)
                            { LevelRead(theConsts, n - 1, WorldShapeGet(), data); });
}

VornLevelCheck::Shape MainGame::WorldShapeGet() const
{
    const VornManagerOpenGL& world = World();
    VornLevelCheck::Shape shape;
    const int columns = WorldWidthGet();
    if (world.levelDefinition && columns > 0)
    {
        shape.definition = world.levelDefinition;
        shape.columns = columns;
        shape.rows = world.cubes.SizeGet() / columns;
        shape.cubeSize = world.cubeSizeInUnits;
    }
    return shape;
}

QuenlowLevelData::Room MainGame::RoomGet() const
{
    const VornLevelCheck::Shape shape = WorldShapeGet();
    if (!shape.definition)
    {
        return QuenlowLevelData::Room();
    }
    return QuenlowLevelData::RoomGet(shape.definition, shape.columns, shape.rows, shape.cubeSize, *this);
}

void MainGame::BoardPlacesSet()
{
    const float cw = World().cubeSizeInUnits.x;
    const float cd = World().cubeSizeInUnits.y;
    ballArea = Box3<float>(cw + BALL_AREA_INSET, 0.0f, cd + BALL_AREA_INSET,
                           static_cast<float>(level.levelWidth) * cw - 2.0f * BALL_AREA_INSET, 1.0f,
                           static_cast<float>(level.levelHeight + 2) * cd);
    // The middle column by integer division: 13 columns put it at 7.
    const float middle = cw * static_cast<float>(level.levelWidth / 2 + 1);
    const float nearEdge = cd * static_cast<float>(level.levelHeight);
    paddleStart = Point3<float>(middle, 0.0f, nearEdge - level.bottomOffset);
    cameraBase = Point3<float>(middle, 0.0f, nearEdge);
}

int MainGame::WorldWidthGet() const
{
    return static_cast<int>(std::trunc(World().worldSizeInCubes.x));
}

void MainGame::CubesBuild()
{
    const int border = QuenlowLevelData::BorderTemplateGet(level.borderType);
    const int floor = QuenlowLevelData::FloorTemplateGet(level.floorType);
    const int width = level.levelWidth;
    for (int column = 0; column <= width + 1; column++)
    {
        CubeMake(border, column, 0);
    }
    JSONValue* rows = level.layout && level.layout->ArrayCheck() ? level.layout : nullptr;
    for (int row = 1; row < level.levelHeight; row++)
    {
        // A row past the layout's end, or one that is not a string, is all floor.
        const char* text = "";
        if (rows && row - 1 < rows->SizeGet() &&
            rows->ElementGet(row - 1)->_valueType == JSONValue::TYPE_STRING)
        {
            text = *rows->ElementGet(row - 1);
        }
        const int length = static_cast<int>(strlen(text));
        CubeMake(border, 0, row);
        for (int column = 1; column <= width; column++)
        {
            // Short rows are filled with floor; characters past the width are left out.
            const bool inRow = column - 1 < length;
            const int character = inRow ? static_cast<unsigned char>(text[column - 1]) : ' ';
            const int number =
                inRow ? QuenlowLevelData::LayoutTemplateGet(character, level.floorType) : floor;
            // A block without its template is floor (warned as the level was read).
            CubeMake(World().CubeTemplateGet(number) ? number : floor, column, row);
        }
        CubeMake(border, width + 1, row);
    }
}

void MainGame::CubeMake(int number, int column, int row)
{
    // Only a cell of the grid, on its own row: one past the row's end would be the next row's
    // first, whose cube another game cube holds.
    const int width = WorldWidthGet();
    if (column < 0 || column >= width || row < 0 || row >= World().cubes.SizeGet() / width)
    {
        return;
    }
    Cube* cube = new Cube;
    cube->Init(number, column + width * row);
    cubes.push_back(cube);
}

void MainGame::LevelDeinit()
{
    TableClear(cubes, ObjectDelete);
    BallsClear();
    EnemiesClear();
    Player::instance.Deinit();
    levelReady = false;
}

void MainGame::BallsClear()
{
    TableClear(balls, ObjectDelete);
}

void MainGame::EnemiesClear()
{
    TableClear(enemies, SpritePlace::Release);
}

void MainGame::LevelReset()
{
    if (Player::instance.lives < 1)
    {
        GameOverHandOff();
        return;
    }
    BallsClear();
    EnemiesClear();
    Table<VornSprite*>& sprites = World().sprites;
    for (int i = 0; i < sprites.SizeGet(); i++)
    {
        const int number = sprites[i]->templateNumber;
        if (number >= NUMBER_BONUS_FIRST && number <= NUMBER_BONUS_LAST)
        {
            SpritePlace::Release(sprites[i]);
        }
    }
    Player::instance.Reload();
    BallAdd(true);
    SoundPlay(SOUND_GAME_START, true);
    StateSet(STATE_FLY_IN);
}

bool MainGame::GameOverHandOff()
{
    return HighScoresHandOff(static_cast<double>(static_cast<float>(Player::instance.rolling.score)));
}
} // namespace Velmora
