// MainGame's levels: loading, the set-up of cubes, platforms, the level box and the pools, the
// tear-down, the start point, the depth of the platforms, the reset after a death, the hand-off
// and the "Continue" layer's callbacks.
#include "MainGame.h"

#include "BackgroundBubble.h"
#include "Bubble.h"
#include "CubeTop.h"
#include "Debug.h"
#include "Enemy.h"
#include "FadeManager.h"
#include "Fruit.h"
#include "GUI/GUIManager.h"
#include "GUI/PressButtonWidget.h"
#include "GameAccess.h"
#include "GameStateManager.h"
#include "JSONValue.h"
#include "LevelFlow.h"
#include "Platform/Clock.h"
#include "Player.h"
#include "PopEffect.h"
#include "QuibMath.h"
#include "SpritePlace.h"
#include "TableSweep.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornSprite.h"

#include <algorithm>
#include <cstdio>

namespace Velmora
{
void MainGame::LevelLoad(int n)
{
    LevelFlow::Load(*this, n);
}

void MainGame::LevelReload()
{
    LevelFlow::Reload(*this);
}

void MainGame::NextLevelLoad()
{
    // Asked before anything is torn down: after the last level the loaded one stays set up, so
    // StateStep can come back here until Exit is accepted.
    if (!LevelFlow::MoreCheck())
    {
        Exit(RESULT_FINISHED);
        return;
    }
    LevelFlow::Next(*this);
}

void MainGame::PreviousLevelLoad()
{
    // Levels count from 1, so the first has none before it and is left running.
    if (World().currentLevel < 2)
    {
        return;
    }
    // The old level's objects and cube pointers must go before the world manager replaces what
    // they point to. If the load then fails, levelReady stays false and ThrottledUpdate only tries
    // to leave.
    LevelDeinit();
    if (World().PreviousLevelLoad())
    {
        LevelInit();
    }
}

void MainGame::LevelInit()
{
    // Comes first because the rest depends on its result: EnemiesCreate skips the sprites it
    // leaves out and StartPositionGet reads its start cell. An unplayable level returns with
    // levelReady still false from LevelDeinit.
    LevelCheck();
    if (!levelPlay.playable)
    {
        return;
    }
    VornManagerOpenGL& world = World();
    Clock::instance.ResetRequest();
    FadeManager& fade = FadeManager::instance;
    fade.ColorSet(COLOR_RGBA8_BLACK);
    fade.FadeToColor(COLOR_RGBA8_TRANSPARENT, FADE_IN_DURATION);
    char line[64];
    snprintf(line, sizeof(line), "%s %i", TextGet("Level"), world.currentLevel);
    LabelTextSet("MainGame.LevelPanel.LevelText", line);
    Player::instance.LevelInit();
    devilTime = 0;
    backgroundBubbleTime = 0;
    bubbles.Fill(BUBBLE_POOL_SIZE,
                 []()
                 {
                     Bubble* bubble = new Bubble;
                     bubble->Init();
                     return bubble;
                 });
    EnemiesCreate();
    BackgroundBubblesCreate();
    CubesRead();
    // Entered only when the enemies exist, because the state's entry writes their number into the
    // label. levelReady follows last, when everything a slice touches is in place.
    StateSet(STATE_LEVEL_START);
    levelReady = true;
}

void MainGame::LevelCheck()
{
    const PellivarLevelShape shape = LevelShapeGet();
    std::vector<std::string> faults;
    levelPlay = PellivarLevelCheck::Check(shape, *this, &faults);
    // The sprites the check leaves out, in the order the shape lists them.
    enemiesLeftOut.clear();
    VornManagerOpenGL& world = World();
    for (int i = 0, listed = 0; i < world.sprites.SizeGet(); i++)
    {
        const VornSprite* sprite = world.sprites[i];
        // The check names enemies by their place in the shape's list, not in the world's. "listed"
        // therefore moves on only for sprites that pass the first two tests, which must stay the
        // same as in LevelShapeGet. With sprites 0, 1 and 2 of which 1 is being removed, sprite 2
        // has place 1.
        if (sprite && !sprite->removeRequested &&
            std::count(levelPlay.enemiesLeftOut.begin(), levelPlay.enemiesLeftOut.end(), listed++) != 0)
        {
            enemiesLeftOut.push_back(sprite);
        }
    }
    // The check itself runs at every start, also after a death, but its faults are printed only
    // the first time a level number is seen since Init.
    if (std::find(checkedLevels.begin(), checkedLevels.end(), shape.level) == checkedLevels.end())
    {
        checkedLevels.push_back(shape.level);
        for (const std::string& fault : faults)
        {
            WarningPrintf("%s\n", fault.c_str());
        }
    }
}

// Copies what the check needs out of the world manager into plain values. Cells keep the grid's
// order, row by row, so a cell's index is also its cube's index; a place without a cube keeps its
// default cell.
PellivarLevelShape MainGame::LevelShapeGet()
{
    VornManagerOpenGL& world = World();
    PellivarLevelShape shape;
    shape.level = world.currentLevel;
    shape.columns = static_cast<int>(world.worldSizeInCubes.x);
    shape.rows = static_cast<int>(world.worldSizeInCubes.y);
    shape.cubeSize = world.cubeSizeInUnits;
    // A negative product would turn into a huge size when cast, so it is raised to 0 first.
    shape.cells.resize(static_cast<size_t>(std::max(0, shape.columns * shape.rows)));
    for (int i = 0; i < world.cubes.SizeGet() && i < static_cast<int>(shape.cells.size()); i++)
    {
        if (VornCubeOpenGL* cube = world.cubes[i])
        {
            shape.cells[static_cast<size_t>(i)] = {cube->templateNumber, cube->FaceUpAltitudeGet(),
                                                   CubeTop::BackGet(cube), CubeTop::FrontGet(cube)};
        }
    }
    JSONValue* definition = world.levelDefinition;
    // Without a definition the test stops at the null pointer and the start counts as not given;
    // the check then has to find one.
    shape.startGiven = definition && definition->Point2FCheck("PlayerStartPointInCubes");
    if (shape.startGiven)
    {
        shape.start = *definition->Get("PlayerStartPointInCubes");
    }
    for (int i = 0; i < world.sprites.SizeGet(); i++)
    {
        const VornSprite* sprite = world.sprites[i];
        // A sprite already asked to be removed is not part of the level. The order of this list is
        // the numbering LevelCheck uses to find the enemies left out.
        if (sprite && !sprite->removeRequested)
        {
            shape.sprites.push_back({sprite->templateNumber, SpritePlace::PositionGet(sprite)});
        }
    }
    shape.BoxesRead(definition);
    return shape;
}

void MainGame::EnemiesCreate()
{
    VornManagerOpenGL& world = World();
    for (int i = 0; i < world.sprites.SizeGet(); i++)
    {
        VornSprite* sprite = world.sprites[i];
        const bool leftOut =
            std::find(enemiesLeftOut.begin(), enemiesLeftOut.end(), sprite) != enemiesLeftOut.end();
        // The Enemy drives a sprite the level already placed, so no new one is added. Sprites the
        // check left out stay in the world without an Enemy.
        if (sprite && !sprite->removeRequested && !leftOut && EnemyCheck(sprite->templateNumber))
        {
            Enemy* enemy = new Enemy;
            enemy->Init(sprite);
            enemies.push_back(enemy);
        }
    }
}

void MainGame::BackgroundBubblesCreate()
{
    backgroundBubbles.reserve(static_cast<size_t>(BACKGROUND_BUBBLE_POOL_SIZE));
    for (int i = 0; i < BACKGROUND_BUBBLE_POOL_SIZE; i++)
    {
        BackgroundBubble* bubble = new BackgroundBubble;
        bubble->Init();
        backgroundBubbles.push_back(bubble);
    }
}

// Sorts the grid's cubes into three uses. Pass-through cubes are skipped altogether, so fruit
// never picks one to hop to; walls go into "cubes" only; the others also make platforms and
// stretch the level box. It appends, so LevelDeinit must have emptied "cubes" and the platforms
// first.
void MainGame::CubesRead()
{
    levelMinX = levelMinY = levelMinZ = BOX_START_MIN;
    levelMaxX = levelMaxY = levelMaxZ = BOX_START_MAX;
    VornManagerOpenGL& world = World();
    for (int i = 0; i < world.cubes.SizeGet(); i++)
    {
        VornCubeOpenGL* cube = world.cubes[i];
        if (!cube || cube->templateNumber == CUBE_PASS_THROUGH)
        {
            continue;
        }
        cubes.push_back(cube);
        // Walls make no platform and leave the box as it is.
        if (!platforms.CubeAdd(cube->templateNumber, cube->FaceUpAltitudeGet(), CubeTop::BackGet(cube),
                               CubeTop::FrontGet(cube)))
        {
            continue;
        }
        // Vertices 0 to 3 are the upper corners and 4 to 7 the lower. All four of each are
        // compared because they may differ in height: upper corners at 40, 40, 42 and 42 give a
        // top of 42.
        float bottom = cube->vertices[4].y;
        float top = cube->vertices[0].y;
        for (int c = 0; c < 4; c++)
        {
            bottom = std::min(bottom, cube->vertices[4 + c].y);
            top = std::max(top, cube->vertices[c].y);
        }
        levelMinX = std::min(levelMinX, CubeTop::LeftGet(cube));
        levelMaxX = std::max(levelMaxX, CubeTop::RightGet(cube));
        levelMinY = std::min(levelMinY, bottom);
        levelMaxY = std::max(levelMaxY, top);
        levelMinZ = std::min(levelMinZ, CubeTop::BackGet(cube));
        levelMaxZ = std::max(levelMaxZ, CubeTop::FrontGet(cube));
    }
    // Platforms are added in grid order and must stand highest first before a depth is asked for.
    platforms.Sort();
}

// Works on a level that was never set up as well, since the tables are then empty. Clearing
// "cubes" only drops the pointers; the cubes belong to the world manager.
void MainGame::LevelDeinit()
{
    bubbles.Clear([](Bubble* bubble) { bubble->Deinit(); });
    ObjectsDelete();
    platforms.list.clear();
    cubes.clear();
    Player::instance.Deinit();
    levelReady = false;
}

void MainGame::ObjectsDelete()
{
    TableClear(backgroundBubbles, ObjectDelete);
    TableClear(enemies, ObjectDelete);
    TableClear(fruits, ObjectDelete);
    TableClear(popEffects, ObjectDelete);
}

Point3<float> MainGame::StartPositionGet()
{
    VornManagerOpenGL& world = World();
    const int columns = static_cast<int>(world.worldSizeInCubes.x);
    // The grid is stored row by row: column 3 of row 2 in a level 20 columns wide is cube 43. If
    // there is no cube at that index the origin is returned.
    VornCubeCommon* cube = world.CubeGet(levelPlay.startColumn + levelPlay.startRow * columns);
    return cube ? CubeTop::StandPointGet(cube) : Point3<float>(0.0f, 0.0f, 0.0f);
}

VornCubeCommon* MainGame::CubeUnderGet(const Point3<float>& p)
{
    return World().CubeGet(p);
}

bool MainGame::CubeTouchCheck(VornSprite* sprite, VornCubeCommon* cube)
{
    // Every cube of the grid is the drawing kind.
    return cube && sprite->CollisionCheck(static_cast<VornCubeOpenGL*>(cube));
}

void MainGame::LevelReset()
{
    if (Player::instance.lives > 0)
    {
        LevelReload();
        return;
    }
    // The state is set before Exit because its entry clears continueOffered; the other way round,
    // an accepted offer would be forgotten and made again by the next slice.
    StateSet(STATE_OUT_OF_LIVES);
    continueOffered = Exit(RESULT_OUT_OF_LIVES);
}

bool MainGame::Exit(Result r)
{
    if (r == RESULT_QUIT)
    {
        // Tested before the transition begins, so a refused quit changes nothing and the caller
        // may simply ask again.
        if (GameStateManager::instance.StateChangePendingCheck())
        {
            return false;
        }
        StateChangeTransitionBegin(true);
        GameStateManager::instance.Pop();
        return true;
    }
    if (r == RESULT_FINISHED)
    {
        return HighScoresHandOff(static_cast<double>(Player::instance.ScoreGet()));
    }
    return ContinueOffer(ContinueButtons::OnMenuInit);
}

void MainGame::QuitConfirmed()
{
    Exit(RESULT_QUIT);
}

void MainGame::BackgroundBubblesUpdate(unsigned ms)
{
    // A countdown in unsigned time: comparing before subtracting keeps it from wrapping. From 25
    // with slices of 10 it goes to 15, then 5, and the third slice releases a bubble. LevelInit
    // sets it to 0, so the first slice already releases one.
    if (backgroundBubbleTime < ms)
    {
        for (BackgroundBubble* bubble : backgroundBubbles)
        {
            if (!bubble->active)
            {
                bubble->ActiveSet(true);
                // One bubble at a time. When none is idle nothing is released, but the wait starts
                // over all the same.
                break;
            }
        }
        backgroundBubbleTime =
            BACKGROUND_BUBBLE_SPAWN_TIME_MIN + QuibMath::Random(BACKGROUND_BUBBLE_SPAWN_TIME_DEVIATION);
    }
    else
    {
        backgroundBubbleTime -= ms;
    }
    for (BackgroundBubble* bubble : backgroundBubbles)
    {
        bubble->Update(ms);
    }
}
} // namespace Velmora
