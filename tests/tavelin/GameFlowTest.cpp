// The game screen's rules on the real data, seeded, with the clock and keys injected and nothing
// drawn: the stages and waves, the text and sound restarts, the replay after a death, the world
// changes and the end of the game, the collision table and the weapon sphere's timer.
#include "Ant.h"
#include "Bug.h"
#include "Bullet.h"
#include "Explosion.h"
#include "Explosive.h"
#include "MainGame.h"
#include "NatureObject.h"
#include "SpritePlace.h"
#include "TavelinTestSupport.h"
#include "Vorn/VornSprite.h"
#include "FloatyScore.h"
#include "JSONValue.h"
#include "Vorn/VornCubeOpenGL.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "MainMenu.h"
#include "Roach.h"
#include "StageRules.h"
#include "Wasp.h"
#include "WeaponSphere.h"

#include <algorithm>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class GameFlowTest : public TavelinFixture
{
protected:
    // Frames until the condition holds; false after the bound.
    template <class Condition>
    bool Until(Condition condition, int frames = 1500)
    {
        for (int i = 0; i < frames && !condition(); ++i)
        {
            Frame();
        }
        return condition();
    }
    // A roach (200 points) standing at p.
    Roach* RoachPlace(const Point3<float>& p)
    {
        Roach* roach = game.BugSpawn(game.roaches,
                                     [](Roach* r)
                                     {
                                         r->Init();
                                         return true;
                                     });
        SpritePlace::PositionSet(roach->sprite, p);
        return roach;
    }
    Bullet* BulletPlace(Bullet::BulletType type, const Point3<float>& p)
    {
        return game.bullets.Spawn(
            [&](Bullet* bullet)
            {
                bullet->Init(type, type == Bullet::BULLET_MISSILE ? 24 : 20, p);
                return true;
            });
    }
    NatureObject* NaturePlace(const Point3<float>& p, int baseTemplate, bool canBeHit)
    {
        return game.nature.Spawn(
            [&](NatureObject* object)
            {
                object->Init(p, baseTemplate);
                object->canBeHit = canBeHit;
                return true;
            });
    }
    // A point on the board's far half, clear of the player.
    Point3<float> FarPoint(float dx = 0.0f)
    {
        return Point3<float>(game.GAME_AREA.x + game.GAME_AREA.width / 2.0f + dx, game.GROUND_POSITION,
                             game.GAME_AREA.y + 20.0f);
    }
};

TEST_F(GameFlowTest, StageOneIsOneColumnOfNineAnts)
{
    GameStart(7);
    EXPECT_EQ(game.stage, 1);
    EXPECT_EQ(game.state, MainGame::STATE_FLY_IN);
    ASSERT_EQ(game.antColumn1.size(), 9u);
    EXPECT_TRUE(game.antColumn2.empty());
    for (size_t k = 0; k < game.antColumn1.size(); ++k)
    {
        EXPECT_EQ(game.antColumn1[k]->startPosition.x, game.antColumn1[0]->startPosition.x);
        EXPECT_EQ(game.antColumn1[k]->startDelay, 300u * k);
        EXPECT_EQ(game.antColumn1[k]->points, 100);
    }
    EXPECT_EQ(LabelTextGet("MainGame.LevelPanel.LevelText"), "Level 1");
    PlayReach();
    EXPECT_EQ(player.state, Player::PLAYER_PLAYING);
}

TEST_F(GameFlowTest, BonusWavesBringRoachesAndWaspsAndNoSpawns)
{
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u})
    {
        SCOPED_TRACE(seed);
        GameStart(seed);
        PlayReach();
        game.stage = 3;
        BugsClear();
        Frame();
        ASSERT_EQ(game.stage, 4);
        EXPECT_TRUE(game.bonusWaveActive);
        EXPECT_STREQ(game.text.line1, "Bonus Level");
        EXPECT_EQ(LabelTextGet("MainGame.LevelPanel.LevelText"), "Level 4");
        const size_t roaches = game.roaches.ActiveGet().size();
        const size_t wasps = game.wasps.ActiveGet().size();
        EXPECT_GE(roaches, 4u);
        EXPECT_LE(roaches, 6u);
        // 5 to 9 drawn; the pool holds 8.
        EXPECT_GE(wasps, 5u);
        EXPECT_LE(wasps, 8u);
        EXPECT_EQ(game.bugsActive.size(), roaches + wasps);
        EXPECT_TRUE(game.antColumn1.empty() && game.antColumn2.empty());
        EXPECT_FLOAT_EQ(game.bugBaseSpeed, 1.2f * 4 + 20.0f);
        // Nothing spawns during the wave; its end clears the world.
        Frames(10, 100);
        EXPECT_EQ(game.stage, 4);
        EXPECT_TRUE(game.spiders.ActiveGet().empty());
        EXPECT_TRUE(game.ants.ActiveGet().empty());
        BugsClear();
        Frame();
        EXPECT_EQ(game.state, MainGame::STATE_WORLD_CLEAR);
        EXPECT_FALSE(game.bonusWaveActive);
        EXPECT_STREQ(game.text.line1, "World");
        EXPECT_STREQ(game.text.line2, "Clear!");
        ASSERT_TRUE(Until([this] { return game.state == MainGame::STATE_FLY_IN; }));
        EXPECT_EQ(game.stage, 5);
        GameStateManager::instance.Deinit();
        EXPECT_EQ(WarningsTake(), "");
    }
}

TEST_F(GameFlowTest, ADeathReplaysTheSameStageWithANewWaveOnTheSameBoard)
{
    GameStart(3);
    PlayReach();
    game.stage = 6;
    BugsClear();
    Frame();
    ASSERT_EQ(game.stage, 7);
    Frames(20);
    std::vector<NatureObject*> board = game.nature.ActiveGet();
    VornSprite* oldSprite = player.sprite;
    player.JumpsSet(0);
    const int lives = player.lives;
    player.Die();
    EXPECT_EQ(player.lives, lives - 1);
    EXPECT_EQ(player.state, Player::PLAYER_DEAD);
    EXPECT_FALSE(oldSprite->visible);
    EXPECT_EQ(game.state, MainGame::STATE_PLAYER_DEAD);
    // A second death in the same frame is ignored.
    player.Die();
    EXPECT_EQ(player.lives, lives - 1);
    ASSERT_TRUE(Until([this] { return game.state == MainGame::STATE_FLY_IN; }));
    EXPECT_EQ(game.stage, 7);
    EXPECT_EQ(LabelTextGet("MainGame.LevelPanel.LevelText"), "Level 7");
    EXPECT_STREQ(game.text.line1, "Level 7");
    EXPECT_NE(player.sprite, oldSprite);
    EXPECT_TRUE(oldSprite->removeRequested);
    EXPECT_EQ(player.jumps, game.PLAYER_JUMPS_PER_LEVEL);
    EXPECT_EQ(SpritePlace::PositionGet(player.sprite).x, game.PLAYER_STARTING_POSITION.x);
    EXPECT_EQ(game.nature.ActiveGet(), board) << "the flowers and rocks stay";
    // The old wave is flagged and leaves with the first frame that updates bugs; the new one
    // is the stage's columns.
    EXPECT_FALSE(game.antColumn1.empty());
    size_t unflagged = 0;
    for (Bug* bug : game.bugsActive)
    {
        unflagged += bug->recycle ? 0 : 1;
    }
    EXPECT_GT(unflagged, 0u);
    for (Bug* bug : game.bugsActive)
    {
        if (!bug->recycle)
        {
            const bool inColumn = std::count(game.antColumn1.begin(), game.antColumn1.end(), bug) +
                                      std::count(game.antColumn2.begin(), game.antColumn2.end(), bug) ==
                                  1;
            EXPECT_TRUE(inColumn);
        }
    }
    PlayReach();
}

TEST_F(GameFlowTest, AWorldChangeAtStage28RebuildsTheBoardAndAt32EndsTheGame)
{
    GameStart(5);
    PlayReach();
    game.stage = 28;
    std::vector<VornCubeOpenGL*> oldCubes = game.boardCubes;
    ASSERT_FALSE(oldCubes.empty());
    game.StateSet(MainGame::STATE_WORLD_CLEAR);
    ASSERT_TRUE(Until([this] { return game.state == MainGame::STATE_FLY_IN; }));
    EXPECT_EQ(game.stage, 29);
    EXPECT_FALSE(game.boardCubes.empty());
    EXPECT_LE(game.boardCubes.size(), static_cast<size_t>(11 * (game.BOARD_SIZE - 1)));
    EXPECT_EQ(game.nature.ActiveGet().size(), 40u);
    EXPECT_EQ(game.explosives.ActiveGet().size(), 10u);
    EXPECT_EQ(game.explosives.FreeGet().size(), 2u);
    EXPECT_EQ(game.nature.FreeGet().size(), 24u);
    EXPECT_EQ(game.bullets.FreeGet().size(), 64u);
    PlayReach();
    game.stage = 32;
    player.rolling.score = 4321;
    game.StateSet(MainGame::STATE_WORLD_CLEAR);
    GameStateManager& states = GameStateManager::instance;
    ASSERT_TRUE(Until([&states] { return states.StateChangePendingCheck(); }));
    EXPECT_EQ(states.StateGet(0), &MainMenu::instance);
    EXPECT_EQ(states.StateGet(1), &HighScoresScreen::instance);
    EXPECT_EQ(HighScoresScreen::instance.newScore, 4321.0);
    HighScoresScreen::instance.newScore = 0.0;
}

TEST_F(GameFlowTest, CollisionTable)
{
    GameStart(2);
    PlayReach();
    BoardClear();
    const int score = player.rolling.score;
    // A normal bullet stops at a flower and damages it; a missile passes through.
    NatureObject* flower = NaturePlace(FarPoint(-30.0f), 300, true);
    const int hits = flower->hitsLeft;
    Bullet* normal = BulletPlace(Bullet::BULLET_NORMAL, BoxCentreGet(flower->sprite));
    Bullet* missile = BulletPlace(Bullet::BULLET_MISSILE, BoxCentreGet(flower->sprite));
    game.ProcessCollisions();
    EXPECT_EQ(flower->hitsLeft, hits - 2);
    EXPECT_TRUE(normal->finished);
    EXPECT_FALSE(normal->sprite->visible);
    EXPECT_FALSE(missile->finished);
    BoardClear();
    // A rock cannot be hit but stops a normal bullet.
    NatureObject* rock = NaturePlace(FarPoint(-30.0f), 340, false);
    const int rockHits = rock->hitsLeft;
    normal = BulletPlace(Bullet::BULLET_NORMAL, BoxCentreGet(rock->sprite));
    game.ProcessCollisions();
    EXPECT_EQ(rock->hitsLeft, rockHits);
    EXPECT_TRUE(normal->finished);
    BoardClear();
    // A bug: scored, a score sprite and a small explosion, flagged and hidden.
    Roach* ant = RoachPlace(FarPoint());
    const size_t floaties = game.floatyScores.ActiveGet().size();
    normal = BulletPlace(Bullet::BULLET_NORMAL, BoxCentreGet(ant->sprite));
    game.ProcessCollisions();
    EXPECT_EQ(player.rolling.score, score + 200);
    EXPECT_TRUE(ant->recycle);
    EXPECT_FALSE(ant->sprite->visible);
    EXPECT_TRUE(normal->finished);
    EXPECT_EQ(game.floatyScores.ActiveGet().size(), floaties + 1);
    ASSERT_EQ(game.explosions.ActiveGet().size(), 1u);
    EXPECT_EQ(game.explosions.ActiveGet()[0]->explosionType, Explosion::EXPLOSION_SMALL);
    BoardClear();
    // A bomb: a large explosion, which then takes every bug it overlaps (scored, no bullet).
    Explosive* bomb = game.explosives.Spawn(
        [](Explosive* b)
        {
            b->Init();
            return true;
        });
    SpritePlace::PositionSet(bomb->sprite, FarPoint(30.0f));
    normal = BulletPlace(Bullet::BULLET_NORMAL, BoxCentreGet(bomb->sprite));
    game.ProcessCollisions();
    EXPECT_TRUE(bomb->exploded);
    EXPECT_TRUE(normal->finished);
    ASSERT_EQ(game.explosions.ActiveGet().size(), 1u);
    Explosion* large = game.explosions.ActiveGet()[0];
    EXPECT_EQ(large->explosionType, Explosion::EXPLOSION_LARGE);
    // What the frame's update does with the spent bullet and the bomb.
    game.BulletRecycle(normal);
    game.ExplosiveRecycle(bomb);
    ant = RoachPlace(SpritePlace::PositionGet(large->sprite));
    NatureObject* inBlast = NaturePlace(SpritePlace::PositionGet(large->sprite), 300, true);
    const int blastHits = inBlast->hitsLeft;
    game.ProcessCollisions();
    EXPECT_TRUE(ant->recycle);
    EXPECT_EQ(player.rolling.score, score + 400);
    // Once the bug has left, the flower still loses one hit in every frame the explosion runs.
    ant->Recycle();
    game.ProcessCollisions();
    EXPECT_EQ(inBlast->hitsLeft, blastHits - 2);
    EXPECT_EQ(player.rolling.score, score + 400);
    BoardClear();
    // The weapon sphere over the player is taken.
    game.weaponSphere->Init(SpritePlace::PositionGet(player.sprite));
    const int weapon = game.weaponSphere->weapon;
    game.ProcessCollisions();
    EXPECT_TRUE(game.weaponSphere->taken);
    EXPECT_EQ(player.weapon, weapon);
    // A bug whose position lies in the player's box kills the player.
    RoachPlace(BoxCentreGet(player.sprite));
    const int lives = player.lives;
    game.ProcessCollisions();
    EXPECT_EQ(player.lives, lives - 1);
    EXPECT_EQ(game.state, MainGame::STATE_PLAYER_DEAD);
}

TEST_F(GameFlowTest, WeaponSphereTimer)
{
    GameStart(4);
    EXPECT_EQ(game.weaponSphereTimer, game.BONUS_APPEAR_WAIT_DURATION);
    PlayReach();
    ASSERT_TRUE(game.weaponSphere->taken);
    // Expiry places a sphere on the player's half and restarts the timer from the stage.
    game.weaponSphereTimer = 10;
    Frame(16);
    ASSERT_FALSE(game.weaponSphere->taken);
    EXPECT_EQ(game.weaponSphereTimer, game.BONUS_APPEAR_WAIT_DURATION - 200u * game.stage);
    const Point3<float> p = SpritePlace::PositionGet(game.weaponSphere->sprite);
    EXPECT_GE(p.z, game.playerMovementArea.y);
    EXPECT_LT(p.z, game.playerMovementArea.y + game.playerMovementArea.height);
    // The timer holds while the sphere lies on the board.
    const unsigned timer = game.weaponSphereTimer;
    Frames(10);
    EXPECT_EQ(game.weaponSphereTimer, timer);
    // Late in the game the restart would wrap below zero: never again in this world.
    game.weaponSphere->TakenSet();
    game.stage = static_cast<int>(game.BONUS_APPEAR_WAIT_DURATION / 200) + 1;
    game.weaponSphereTimer = 10;
    Frame(16);
    EXPECT_FALSE(game.weaponSphere->taken);
    EXPECT_EQ(game.weaponSphereTimer, StageRules::NEVER);
    game.weaponSphere->TakenSet();
    Frames(50, 100);
    EXPECT_TRUE(game.weaponSphere->taken);
    EXPECT_EQ(game.weaponSphereTimer, StageRules::NEVER);
}
} // namespace

namespace
{
class FloorCheckTest : public TavelinFixture
{
};

TEST_F(FloorCheckTest, ALetterWithoutACubeTemplateLeavesItsCellEmptyWithAWarning)
{
    // Board row 1, cell 3 (grid column 5, row 13) of world 1 names a cube the level lacks; the
    // board is 14 rows.
    JSONValue* row = theConsts->Get("LevelData")->Get(0)->Get("Floor")->Get(1);
    row->Set(3, "Z");
    theConsts->Set("BoardSize", 20);
    GameStart(1);
    const std::string warnings = WarningsTake();
    EXPECT_NE(warnings.find("Constant \"BoardSize\" is 20; it must lie from 1 to 14: it reads as 14."),
              std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find("no cube template 56 for the floor letter 'Z'"), std::string::npos) << warnings;
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 2) << warnings;
    EXPECT_EQ(game.BOARD_SIZE, 14);
    for (VornCubeOpenGL* cube : game.boardCubes)
    {
        EXPECT_NE(cube->gridIndex, 13 * 60 + 5);
    }
    EXPECT_EQ(game.boardCubes.size(), static_cast<size_t>(11 * 13 - 1));
    // Datacheck's module says the same.
    EXPECT_EQ(TavelinConstants::Check(theConsts), 2);
    EXPECT_EQ(WarningsTake(), warnings);
    PlayReach();
}

TEST_F(FloorCheckTest, LevelDataOfOtherThanTwoOrThreeWorldsIsWarnedOnce)
{
    struct Case
    {
        int worlds; // -1: not an array
        const char* warning;
    } cases[] = {
        {2, nullptr},
        {3, nullptr},
        {0, "Constant \"LevelData\" holds 0 worlds; the game plays 2, the others stay empty.\n"},
        {1, "Constant \"LevelData\" holds 1 world; the game plays 2, the others stay empty.\n"},
        {4, "Constant \"LevelData\" holds 4 worlds; only the first 3 are read.\n"},
        {-1, "Constant \"LevelData\" is not an array of worlds; the game plays 2, which stay empty.\n"},
    };
    JSONValue* shipped = theConsts->Get("LevelData");
    ASSERT_EQ(shipped->SizeGet(), 2);
    JSONValue* world = shipped->Get(0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.worlds);
        JSONValue* levelData = new JSONValue();
        levelData->Init(HEAP_DEFAULT);
        if (c.worlds < 0)
        {
            levelData->ObjectSet();
            levelData->Set("Floor", world->Get("Floor")->Clone(HEAP_DEFAULT));
        }
        else
        {
            levelData->ArraySet();
            for (int w = 0; w < c.worlds; w++)
            {
                levelData->Add(world->Clone(HEAP_DEFAULT));
            }
        }
        JSONValue* consts = theConsts->Clone(HEAP_DEFAULT);
        consts->Set("LevelData", levelData);
        TavelinConstants record;
        EXPECT_EQ(record.ReadAll(consts), c.warning ? 1 : 0);
        const std::string warnings = WarningsTake();
        EXPECT_EQ(warnings.empty() ? warnings : warnings.substr(warnings.find("Constant")),
                  c.warning ? c.warning : "");
        consts->Deinit();
        delete consts;
    }
}

TEST_F(FloorCheckTest, AFloorThatDoesNotGiveTheBoardsCellsIsWarnedOnceAndTheyStayEmpty)
{
    // World 1's floor edited: once called sound, a floor the board could not read left it without a
    // cube and without a word. The game plays on over what the floor gives.
    struct Case
    {
        const char* what;
        const char* edit;
        int boardSize;
        const char* warning; // null for none
        size_t boardCubes;   // of 11 interior columns
    };
    const Case cases[] = {
        {"the built floor", "", 14, nullptr, 11 * 13},
        {"a board of 10 rows from a floor of 10", "ten rows", 10, nullptr, 11 * 9},
        {"rows written as strings", "strings", 14,
         "Constant \"LevelData/0/Floor\" has row 1 that is not an array of cells; world 1's board stays "
         "empty "
         "where the floor gives no cell.\n",
         0},
        {"an object", "object", 14,
         "Constant \"LevelData/0/Floor\" is not an array of rows; world 1's board stays empty where the "
         "floor "
         "gives no cell.\n",
         0},
        {"one row", "one row", 14,
         "Constant \"LevelData/0/Floor\" holds 1 row of the 14 the board needs; world 1's board stays empty "
         "where the floor gives no cell.\n",
         0},
        {"missing", "missing", 14,
         "Constant \"LevelData/0/Floor\" is missing; world 1's board stays empty where the floor gives no "
         "cell.\n",
         0},
        {"a short row", "short row", 14,
         "Constant \"LevelData/0/Floor\" has row 5 of 10 cells of the 14 the board needs; world 1's board "
         "stays empty where the floor gives no cell.\n",
         11 * 13 - 3},
        // Once silent: a row of the board without a cube.
        {"a row of numbers", "numbers", 14,
         "Constant \"LevelData/0/Floor\" has row 3 whose cell 1 is not a letter; world 1's board stays empty "
         "where the floor gives no cell.\n",
         11 * 12},
        {"a row of empty strings", "empty strings", 14,
         "Constant \"LevelData/0/Floor\" has row 7 whose cell 1 is not a letter; world 1's board stays empty "
         "where the floor gives no cell.\n",
         11 * 12},
        {"one empty cell", "empty cell", 14,
         "Constant \"LevelData/0/Floor\" has row 2 whose cell 6 is not a letter; world 1's board stays empty "
         "where the floor gives no cell.\n",
         11 * 13 - 1},
    };
    JSONValue* const shipped = theConsts->Get("LevelData")->Clone(HEAP_DEFAULT);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        theConsts->Set("LevelData", shipped->Clone(HEAP_DEFAULT));
        theConsts->Set("BoardSize", c.boardSize);
        JSONValue* world = theConsts->Get("LevelData")->Get(0);
        JSONValue* floor = world->Get("Floor");
        const std::string edit = c.edit;
        if (edit == "ten rows")
        {
            floor->SizeSet(10);
        }
        else if (edit == "strings")
        {
            JSONValue* rows = world->ArraySet("Floor");
            for (int r = 0; r < shipped->Get(0)->Get("Floor")->SizeGet(); r++)
            {
                std::string text;
                JSONValue* cells = shipped->Get(0)->Get("Floor")->Get(r);
                for (int i = 0; i < cells->SizeGet(); i++)
                {
                    text += static_cast<const char*>(*cells->Get(i));
                }
                rows->Set(r, text.c_str());
            }
        }
        else if (edit == "object")
        {
            world->ObjectSet("Floor")->Set("Rows", shipped->Get(0)->Get("Floor")->Clone(HEAP_DEFAULT));
        }
        else if (edit == "one row")
        {
            floor->SizeSet(1);
        }
        else if (edit == "missing")
        {
            world->Remove("Floor");
        }
        else if (edit == "short row")
        {
            floor->Get(5)->SizeSet(10);
        }
        else if (edit == "numbers" || edit == "empty strings")
        {
            JSONValue* row = floor->Get(edit == "numbers" ? 3 : 7);
            for (int i = 0; i < row->SizeGet(); i++)
            {
                if (edit == "numbers")
                {
                    row->Set(i, i);
                }
                else
                {
                    row->Set(i, "");
                }
            }
        }
        else if (edit == "empty cell")
        {
            floor->Get(2)->Set(6, "");
        }
        const std::string warning = c.warning ? c.warning : "";
        // Datacheck's module first, then the game, each once.
        EXPECT_EQ(TavelinConstants::Check(theConsts), c.warning ? 1 : 0);
        const std::string checked = WarningsTake();
        EXPECT_EQ(checked.empty() ? checked : checked.substr(checked.find("Constant")), warning);
        GameStart(41);
        EXPECT_EQ(WarningsTake(), checked);
        EXPECT_EQ(game.boardCubes.size(), c.boardCubes);
        PlayReach();
        player.InvincibleSet(true);
        Frames(300);
        EXPECT_EQ(game.state, MainGame::STATE_PLAYING) << "the stage plays on";
        EXPECT_EQ(WarningsTake(), "");
        GameStop();
    }
    shipped->Deinit();
    delete shipped;
}

TEST_F(FloorCheckTest, OneWorldIsWarnedOnceAsDatacheckSaysIt)
{
    // The game plays worlds 1 and 2: the second stays empty.
    theConsts->Get("LevelData")->Remove(1);
    GameStart(1);
    const std::string warnings = WarningsTake();
    EXPECT_EQ(warnings.substr(warnings.find("Constant")),
              "Constant \"LevelData\" holds 1 world; the game plays 2, the others stay empty.\n");
    EXPECT_EQ(game.floorPlans.worldCount, 1);
    EXPECT_EQ(TavelinConstants::Check(theConsts), 1);
    EXPECT_EQ(WarningsTake(), warnings);
    PlayReach();
}

// Without level 1's map the world refuses the level, as it refuses a map that does not read: the
// game ends at once instead of holding the player in a level without cubes, and names the file
// once a run (not again in the next game).
class LevelMapMissingTest : public LevelMapMissingFixture<TavelinFixture>
{
};

TEST_F(LevelMapMissingTest, TheGameEndsRatherThanHoldThePlayerInTheLevelAndNamesTheMapOnceARun)
{
    GamesEndCheck([this](int n) { GameStart(n); });
}

// Level 1's definition made null (a modder's cut file): the world refuses the level, naming the
// file, and the game ends rather than make its sprites of no template; a second game repeats
// nothing.
class LevelDefinitionNullTest : public TavelinFixture
{
protected:
    void SetUp() override
    {
        dataFolder = DataChangedMake(folder, "echo null > Graphics/Vorn/Level1.json");
        TavelinFixture::SetUp();
    }

    TemporaryFolder folder;
};

TEST_F(LevelDefinitionNullTest, TheGameEndsNamingTheDefinitionOnceARun)
{
    GameStart(1);
    EXPECT_TRUE(GameLeftCheck(3000));
    EXPECT_EQ(GameStateManager::instance.StateCurrentGet(), &HighScoresScreen::instance);
    EXPECT_EQ(WarningsTake(), "Graphics/Vorn/Level1.json: the definition's WorldSizeInCubes must be whole "
                              "numbers of at least 1|1, at most 16777216 cubes in all\n");
    GameStop();
    GameStart(2);
    EXPECT_TRUE(GameLeftCheck(3000));
    EXPECT_EQ(WarningsTake(), "");
}

} // namespace
