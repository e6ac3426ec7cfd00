// MainGame's level operations: loading, set-up and tear-down of a level, the lost life and the
// hand-offs that end a game.
#include "MainGame.h"

#include "CheckedFormat.h"
#include "ConstReader.h"
#include "FileManager.h"
#include "GameAccess.h"
#include "JSONValue.h"
#include "LevelDataPaths.h"
#include "LevelFlow.h"
#include "Player.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeCommon.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cmath>
#include <cstdio>

namespace Velmora
{
void MainGame::LevelLoad(int n)
{
    LevelFlow::Load(*this, n);
}

void MainGame::NextLevelLoad()
{
    if (LevelFlow::MoreCheck(LevelDataPaths::CountGet(theConsts)))
    {
        LevelFlow::Next(*this);
        return;
    }
    // The last level with data is won (a shorter "LevelData" was warned at Init): the high-score
    // screen comes up over the main menu.
    HighScoresHandOff(static_cast<double>(static_cast<float>(Player::instance.rolling.score)));
}

void MainGame::PreviousLevelLoad()
{
    LevelDeinit();
    if (World().PreviousLevelLoad())
    {
        LevelInit();
    }
}

void MainGame::LevelReload()
{
    LevelFlow::Reload(*this);
}

void MainGame::LevelReset()
{
    if (Player::instance.lives > 0)
    {
        LevelFlow::Reload(*this);
        return;
    }
    GameOverHandOff();
}

void MainGame::GameOverHandOff()
{
    GameScreen::GameOverHandOff(Player::instance.rolling.score);
}

void MainGame::LevelInit()
{
    const int n = World().currentLevel;
    LevelTextsShow(n);
    if (n < 1 || n > LevelDataPaths::CountGet(theConsts))
    {
        return; // no data (warned at Init): nothing is set up, and the game ends
    }
    trafficFactor = 1.0f;
    const int startCell = LevelDataRead(n);
    if (startCell < 0)
    {
        // No cube to start on (warned: the level cannot be played): nothing is set up, and the
        // game ends as after a level that does not load.
        return;
    }
    if (UmbrithFiles::LevelTuneGet(theConsts, n, levelTune, sizeof(levelTune)))
    {
        SoundManagerOpenAL::instance.MusicPlay(levelTune, true, 100, Sound::POSITION_DEFAULT,
                                               Sound::VELOCITY_DEFAULT, theFiles);
    }
    else
    {
        levelTune[0] = '\0';
    }
    // A level without time (warned as its key is read) has no time limit.
    timeLimited = level.time > 0;
    timeRemaining = level.time * 1000;
    LevelTimeUpdate(0);
    char key[32];
    snprintf(key, sizeof(key), "Level%i", n);
    ScrollingTextSet(TextGet(key), true);
    for (int i = 0; i < MAX_CAR_DATA_COUNT; i++)
    {
        carArrowData[i] = level.carArrowData[i];
    }
    for (int i = 0; i < MAX_LOG_DATA_COUNT; i++)
    {
        logArrowData[i] = level.logArrowData[i];
    }
    Player::instance.LevelInit(World().CubeGet(startCell));
    SpawnCubesInit();
    BonusesInit();
    LanesPreRun();
    levelReady = true;
    StateSet(STATE_FLY_IN);
}

void MainGame::LevelTextsShow(int n)
{
    char text[64];
    CheckedFormat::IntegerFormat(text, sizeof(text), TextGet("Level"), n);
    LabelTextSet("MainGame.LevelText", text);
}

int MainGame::LevelDataRead(int n)
{
    levelData = nullptr;
    JSONValue* levels = ConstReader(theConsts).MemberGet("LevelData");
    if (levels && levels->ArrayCheck() && n >= 1 && n <= levels->SizeGet())
    {
        levelData = levels->ElementGet(n - 1);
    }
    // Warns, naming the keys, for a missing entry or music (what is missing reads as 0), for every
    // value it cannot use and for what the level needs to be played: once a game, not at every
    // retry of the level.
    const LevelRecord& record =
        levelsRead.Take(n,
                        [&](LevelRecord* read)
                        {
                            read->data.Read(theConsts, n - 1, PLAYER_MOVEMENT_DURATION);
                            UmbrithCrossing crossing = CrossingGet(n);
                            crossing.Check(read->data, *this);
                            read->startCell = crossing.startCell;
                        });
    level = record.data;
    if (!level.music)
    {
        level.music = "";
    }
    return record.startCell;
}

UmbrithCrossing MainGame::CrossingGet(int n)
{
    VornManagerOpenGL& world = World();
    UmbrithCrossing crossing;
    crossing.level = n;
    crossing.columns = static_cast<int>(std::trunc(world.worldSizeInCubes.x));
    crossing.rows = crossing.columns > 0 ? world.cubes.SizeGet() / crossing.columns : 0;
    crossing.cubeWidth = world.cubeSizeInUnits.x;
    crossing.cubeDepth = world.cubeSizeInUnits.y;
    for (int i = 0; i < crossing.columns * crossing.rows; i++)
    {
        const VornCubeCommon* cube = world.CubeGet(i);
        crossing.numbers.push_back(cube ? cube->templateNumber : 0);
        crossing.tops.push_back(cube ? cube->FaceUpAltitudeGet() : 0.0f);
    }
    // The player's sprite as Player::LevelInit finds it, else the start point.
    // The logs the map places (no lane has spawned any yet).
    for (int i = 0; i < world.sprites.SizeGet(); i++)
    {
        const int number = world.sprites[i]->templateNumber;
        if (!crossing.playerFound && number >= NUMBER_PLAYER_FIRST && number <= NUMBER_PLAYER_LAST)
        {
            crossing.playerFound = true;
            crossing.start = SpritePlace::PositionGet(world.sprites[i]);
        }
        if (number == NUMBER_LOG_ALONG_X || number == NUMBER_LOG_ALONG_Z)
        {
            crossing.logs.push_back(world.sprites[i]->CollisionBoxWorldGet());
        }
        if (number >= NUMBER_BONUS_FIRST && number <= NUMBER_BONUS_LAST)
        {
            crossing.bonuses.push_back({number, SpritePlace::PositionGet(world.sprites[i])});
        }
    }
    // The boxes of the logs the lanes spawn, as their templates give them.
    const int logNumbers[2] = {NUMBER_LOG_ALONG_X, NUMBER_LOG_ALONG_Z};
    for (int i = 0; i < 2; i++)
    {
        JSONValue* logTemplate = world.SpriteTemplateGet(logNumbers[i]);
        crossing.logBoxes[i] = logTemplate
                                   ? VornSprite::TemplateCollisionBoxGet(logTemplate, Point2<float>(), 0.0f)
                                   : Box3<float>();
    }
    if (!crossing.playerFound && world.levelDefinition &&
        world.levelDefinition->Point2FCheck("PlayerStartPointInCubes"))
    {
        crossing.startPointFound = true;
        crossing.start = world.playerStartPoint;
    }
    return crossing;
}

void MainGame::LevelDeinit()
{
    levelReady = false;
    // The level owns the anvil and removes it with its sprites.
    anvil = nullptr;
    Player::instance.Deinit();
    BonusesClear();
    SpawnCubesClear();
}
} // namespace Velmora
