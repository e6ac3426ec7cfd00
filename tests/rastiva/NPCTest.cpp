// Rastiva's creatures on small grids built over the first level: the screen is set up once and
// never run; the creatures are made and updated by hand, with the generator seeded.

#include "Cube.h"
#include "CubeHop.h"
#include "CreatureTestSupport.h"
#include "GreenEnemy.h"
#include "Hourglass.h"
#include "MainGame.h"
#include "PinkEnemy.h"
#include "Player.h"
#include "RedEnemy.h"
#include "Rock.h"
#include "Sound.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace Velmora
{
using TestSupport::Make;

namespace
{
const int TRIALS = 300;
// A cell with no cube, and the escape platform's cube, in the neighbour lists below.
const int NONE = -1;
const int PLATFORM = -2;
// The grid's centre cell; its neighbours are in the grid on every side.
const int CENTRE_COLUMN = 5;
const int CENTRE_ROW = 5;
const int CENTRE_HEIGHT = 5;
// The level's plain box, empty (type 1).
const int BOX_NUMBER = 1;

const char* const DIRECTION_NAMES[] = {"front", "right", "back", "left"};

class CreatureTest : public TestSupport::CreatureFixture
{
protected:
    void SetUp() override
    {
        CreatureFixture::SetUp();
        GameStart(7);
        // The level's own landscape, creatures and player go; the grids are built by each test.
        game.LevelDeinit();
        GridClear();
    }

    // Every world cube of the level deleted.
    void GridClear()
    {
        for (int i = 0; i < world.cubes.SizeGet(); i++)
        {
            if (world.cubes[i])
            {
                world.cubes[i]->Deinit();
                delete world.cubes[i];
                world.cubes[i] = nullptr;
            }
        }
    }

    int IndexGet(int column, int row) const
    {
        return column + row * static_cast<int>(world.worldSizeInCubes.x);
    }

    // A flat world cube one cube tall with its top at height cube widths.
    VornCubeOpenGL* CellSet(int column, int row, int height, int number = BOX_NUMBER)
    {
        const float cw = world.cubeSizeInUnits.x;
        VornCubeOpenGL* cube = world.CubeAdd(number, IndexGet(column, row));
        const float top = height * cw;
        const float bottom = (height - 1) * cw;
        cube->VerticesSet(top, top, top, top, bottom, bottom, bottom, bottom);
        return cube;
    }

    // Every game cube of the screen deleted (their world cubes stay).
    void GameCubesClear()
    {
        for (Cube* cube : game.cubes)
        {
            delete cube;
        }
        game.cubes.clear();
    }

    // A game cube of a template Number one cube tall with its top at height cube widths.
    Cube* GameCubeAdd(int number, int column, int row, int height)
    {
        const float cw = world.cubeSizeInUnits.x;
        Cube* cube = new Cube;
        cube->Init(number, IndexGet(column, row), height * cw, (height - 1) * cw);
        game.cubes.push_back(cube);
        return cube;
    }

    // The centre cell at CENTRE_HEIGHT and its neighbours (front, right, back, left) at their
    // heights, NONE or PLATFORM (a platform cube at the centre's height); the centre's top.
    Point3<float> PatchBuild(const int around[4])
    {
        VornCubeOpenGL* centre = CellSet(CENTRE_COLUMN, CENTRE_ROW, CENTRE_HEIGHT);
        const int steps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        for (int d = 0; d < 4; d++)
        {
            const int column = CENTRE_COLUMN + steps[d][0];
            const int row = CENTRE_ROW + steps[d][1];
            if (around[d] == PLATFORM)
            {
                CellSet(column, row, CENTRE_HEIGHT, NPC::PLATFORM_CUBE_NUMBER);
            }
            else if (around[d] != NONE)
            {
                CellSet(column, row, around[d]);
            }
        }
        return centre->CentreGet();
    }

    // Stood at p and updated once: the facing of the hop it chose, or -1 for none.
    static int HopDraw(NPC* npc, const Point3<float>& p)
    {
        Stand(npc, p);
        npc->Update(16);
        if (npc->movementTransition.FinishedCheck())
        {
            return -1;
        }
        return CubeHop::FacingGet(p, npc->moveTo);
    }

    // Hops drawn TRIALS times from p, counted by facing (-1: none).
    static std::map<int, int> HopsCount(NPC* npc, const Point3<float>& p)
    {
        std::map<int, int> counts;
        for (int i = 0; i < TRIALS; i++)
        {
            counts[HopDraw(npc, p)]++;
        }
        return counts;
    }

    VornManagerOpenGL& world = VornManagerOpenGL::instance;
};

struct DownhillKind
{
    const char* name;
    std::function<NPC*()> make;
};

std::vector<DownhillKind> DownhillKinds()
{
    return {{"rock", [] { return Make<Rock>(); }},
            {"hourglass", [] { return Make<Hourglass>(); }},
            {"red enemy", [] { return Make<RedEnemy>(); }}};
}
} // namespace

TEST_F(CreatureTest, DownhillMoversPickALevelOrLowerNeighbourEvenlyAndNeverClimb)
{
    // Front one higher, right level, back and left two lower.
    const int around[4] = {CENTRE_HEIGHT + 1, CENTRE_HEIGHT, CENTRE_HEIGHT - 2, CENTRE_HEIGHT - 2};
    const Point3<float> centre = PatchBuild(around);
    for (const DownhillKind& kind : DownhillKinds())
    {
        SCOPED_TRACE(kind.name);
        NPC* npc = kind.make();
        std::map<int, int> counts = HopsCount(npc, centre);
        EXPECT_EQ(counts[CubeHop::FRONT], 0) << "it climbed";
        EXPECT_EQ(counts[-1], 0) << "it stayed with somewhere to go";
        for (int d : {CubeHop::RIGHT, CubeHop::BACK, CubeHop::LEFT})
        {
            EXPECT_GT(counts[d], TRIALS / 3 - 40) << DIRECTION_NAMES[d];
            EXPECT_LT(counts[d], TRIALS / 3 + 40) << DIRECTION_NAMES[d];
        }
        // The hop ends on the top centre of the neighbour.
        Stand(npc, centre);
        npc->Update(16);
        VornCubeCommon* target = world.CubeGet(npc->moveTo);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(npc->moveTo, target->CentreGet());
    }
}

TEST_F(CreatureTest, DownhillMoversHopOffAnEdgeOnlyWhenNothingIsLevelOrLowerAndStayWhenBoxedIn)
{
    const int high = CENTRE_HEIGHT + 1;
    struct Case
    {
        const char* what;
        int around[4];
        int direction; // the only hop, or -1 for staying
    } cases[] = {
        {"only higher neighbours and a gap behind", {high, high, NONE, high}, CubeHop::BACK},
        {"higher neighbours on all four sides", {high, high, high, high}, -1},
        {"a level platform and higher neighbours", {PLATFORM, high, high, high}, -1},
        {"only higher neighbours and gaps right and behind", {high, NONE, NONE, high}, -2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GridClear();
        const Point3<float> centre = PatchBuild(c.around);
        NPC* rock = Make<Rock>();
        std::map<int, int> counts = HopsCount(rock, centre);
        if (c.direction == -2)
        {
            // Either gap, never a cube.
            EXPECT_EQ(counts[CubeHop::RIGHT] + counts[CubeHop::BACK], TRIALS);
            EXPECT_GT(counts[CubeHop::RIGHT], 0);
            EXPECT_GT(counts[CubeHop::BACK], 0);
            continue;
        }
        EXPECT_EQ(counts[c.direction], TRIALS);
        if (c.direction < 0)
        {
            // It waits where it is, forever.
            Stand(rock, centre);
            for (int i = 0; i < 200; i++)
            {
                rock->Update(16);
            }
            EXPECT_EQ(rock->PositionGet(), centre);
            continue;
        }
        // Over the edge at the same height, then down.
        Stand(rock, centre);
        rock->Update(16);
        EXPECT_EQ(rock->moveTo, CubeHop::CellStep(centre, c.direction));
        EXPECT_EQ(rock->moveTo.y, centre.y);
        float lowest = centre.y;
        for (int i = 0; i < 300 && rock->PositionGet().y >= 0.0f; i++)
        {
            rock->Update(16);
            EXPECT_LE(rock->PositionGet().y, lowest + game.NPC_MOVEMENT_ASCENT);
            lowest = std::min(lowest, rock->PositionGet().y);
        }
        EXPECT_LT(rock->PositionGet().y, 0.0f) << "it never fell";
        EXPECT_EQ(world.CubeGet(rock->PositionGet()), nullptr);
    }
}

TEST_F(CreatureTest, GreenEnemiesHeadForThePlayerOverAnyHeightAndNeverOffAnEdge)
{
    const int low = CENTRE_HEIGHT - 3;
    const int high = CENTRE_HEIGHT + 4;
    Player& player = Player::instance;
    struct Case
    {
        const char* what;
        int around[4];
        Point3<float> playerOffset; // from the enemy
        int allowed[2];             // the hops it may make (-1: none, it waits)
    } cases[] = {
        {"player behind and to the left: back lower, left higher",
         {CENTRE_HEIGHT, CENTRE_HEIGHT, low, high},
         Point3<float>(-30.0f, 0.0f, -30.0f),
         {CubeHop::BACK, CubeHop::LEFT}},
        {"player in front and to the right",
         {high, low, CENTRE_HEIGHT, CENTRE_HEIGHT},
         Point3<float>(30.0f, 0.0f, 30.0f),
         {CubeHop::FRONT, CubeHop::RIGHT}},
        {"player straight above",
         {CENTRE_HEIGHT, CENTRE_HEIGHT, CENTRE_HEIGHT, CENTRE_HEIGHT},
         Point3<float>(0.0f, 40.0f, 0.0f),
         {-1, -1}},
        {"player to the right over a gap",
         {CENTRE_HEIGHT, NONE, CENTRE_HEIGHT, CENTRE_HEIGHT},
         Point3<float>(30.0f, 0.0f, 0.0f),
         {-1, -1}},
        {"player in front past the platform",
         {PLATFORM, CENTRE_HEIGHT, CENTRE_HEIGHT, CENTRE_HEIGHT},
         Point3<float>(0.0f, 0.0f, 30.0f),
         {-1, -1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GridClear();
        const Point3<float> centre = PatchBuild(c.around);
        player.position = centre + c.playerOffset;
        NPC* green = Make<GreenEnemy>();
        std::map<int, int> counts = HopsCount(green, centre);
        EXPECT_EQ(counts[c.allowed[0]] + (c.allowed[1] != c.allowed[0] ? counts[c.allowed[1]] : 0), TRIALS);
        EXPECT_GT(counts[c.allowed[0]], 0);
        EXPECT_GT(counts[c.allowed[1]], 0);
        // Waiting is standing still: it never falls.
        if (c.allowed[0] < 0)
        {
            for (int i = 0; i < 100; i++)
            {
                green->Update(16);
            }
            EXPECT_EQ(green->PositionGet(), centre);
        }
    }
}

TEST_F(CreatureTest, PinkEnemiesHopAtRandomButNeverOntoThePlatformOrOffAnEdge)
{
    struct Case
    {
        const char* what;
        int around[4];
    } cases[] = {
        {"a platform on the right", {CENTRE_HEIGHT + 3, PLATFORM, CENTRE_HEIGHT - 2, CENTRE_HEIGHT}},
        {"only the platform and gaps", {NONE, PLATFORM, NONE, NONE}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GridClear();
        const Point3<float> centre = PatchBuild(c.around);
        NPC* pink = Make<PinkEnemy>();
        std::map<int, int> counts = HopsCount(pink, centre);
        EXPECT_EQ(counts[CubeHop::RIGHT], 0) << "onto the platform";
        for (int d = 0; d < 4; d++)
        {
            if (c.around[d] >= 0)
            {
                EXPECT_GT(counts[d], TRIALS / 3 - 45) << DIRECTION_NAMES[d];
            }
            else
            {
                EXPECT_EQ(counts[d], 0) << DIRECTION_NAMES[d];
            }
        }
    }
    // With nowhere to go it stays on its cube.
    NPC* pink = Make<PinkEnemy>();
    const Point3<float> centre = world.CubeGet(IndexGet(CENTRE_COLUMN, CENTRE_ROW))->CentreGet();
    Stand(pink, centre);
    for (int i = 0; i < 100; i++)
    {
        pink->Update(16);
    }
    EXPECT_EQ(pink->PositionGet(), centre);
}

TEST_F(CreatureTest, AFastEnemyHopsFasterButDropsOntoTheStartAtTheUsualPace)
{
    ASSERT_NE(game.NPC_TRANSITION_DURATION_FAST, game.NPC_TRANSITION_DURATION_DEFAULT);
    const int around[4] = {CENTRE_HEIGHT, CENTRE_HEIGHT, CENTRE_HEIGHT, CENTRE_HEIGHT};
    const Point3<float> centre = PatchBuild(around);
    game.startPoint = centre;
    // Straight in front: one hop to make.
    Player::instance.position = centre + Point3<float>(0.0f, 0.0f, 30.0f);
    struct Case
    {
        const char* what;
        int kind;
        unsigned hop;
    } cases[] = {
        {"green", 1, game.NPC_TRANSITION_DURATION_DEFAULT},
        {"fast green", 4, game.NPC_TRANSITION_DURATION_FAST},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        game.npcs.clear();
        game.spawnKinds = {c.kind};
        game.spawnTime = 0;
        game.spawnFrequency = 1;
        game.UpdateSpawns(1);
        ASSERT_EQ(game.npcs.size(), 1u);
        NPC* green = game.npcs[0];
        ASSERT_NE(dynamic_cast<GreenEnemy*>(green), nullptr);
        EXPECT_EQ(green->PositionGet(), centre + game.NPC_START_POSITION_OFFSET);
        // The drop: onto the start exactly when its time is up.
        for (unsigned t = 1; t < game.NPC_INIT_TIME; t++)
        {
            green->Update(1);
        }
        EXPECT_GT(green->PositionGet().y, centre.y);
        green->Update(1);
        EXPECT_EQ(green->PositionGet(), centre);
        // The hop is chosen in the next update and starts moving in the one after.
        green->Update(1);
        const Point3<float> next = world.CubeGet(IndexGet(CENTRE_COLUMN, CENTRE_ROW + 1))->CentreGet();
        ASSERT_EQ(green->moveTo, next);
        EXPECT_EQ(green->PositionGet(), centre);
        // It lasts its length after a start of 1 ms.
        for (unsigned t = 0; t < c.hop; t++)
        {
            green->Update(1);
        }
        EXPECT_NE(green->PositionGet(), next);
        green->Update(1);
        EXPECT_EQ(green->PositionGet(), next);
    }
}

TEST_F(CreatureTest, ARedEnemyBoxedInUndoesItsCubeAtOnceAndKeepsSounding)
{
    const int high = CENTRE_HEIGHT + 1;
    const int around[4] = {high, high, high, high};
    PatchBuild(around);
    struct Case
    {
        const char* what;
        int number;
        std::vector<int> steps; // the cube's type after each update
        int scoreLost;
    } cases[] = {
        {"a filled box", 11, {1, 1, 1}, game.FILLED_BOX_SCORE_1},
        {"a filled second box", 10, {2, 2}, game.FILLED_BOX_SCORE_2},
        {"a filled star", 12, {9, 3, 3}, 2 * game.FILLED_STAR_SCORE},
        {"a lit bulb", 13, {4, 4}, game.FILLED_BULB_SCORE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GameCubesClear();
        Cube* cube = GameCubeAdd(c.number, CENTRE_COLUMN, CENTRE_ROW, CENTRE_HEIGHT);
        const int index = IndexGet(CENTRE_COLUMN, CENTRE_ROW);
        Player::instance.rolling.score = 1000;
        NPC* red = Make<RedEnemy>();
        Stand(red, cube->vornCube->CentreGet());
        for (int type : c.steps)
        {
            SoundsStop();
            red->Update(16);
            EXPECT_EQ(world.CubeGet(index)->templateNumber % 20, type);
            EXPECT_EQ(cube->type, type);
            EXPECT_GT(Playing(MainGame::SOUND_RED_ENEMY_JUMP), 0) << "silent while stuck";
        }
        EXPECT_EQ(Player::instance.rolling.score, 1000 - c.scoreLost);
        SpritePlace::Release(red);
    }
    // A red enemy with somewhere to go leaves the cube alone.
    GridClear();
    const int open[4] = {CENTRE_HEIGHT, high, high, high};
    PatchBuild(open);
    GameCubesClear();
    Cube* cube = GameCubeAdd(11, CENTRE_COLUMN, CENTRE_ROW, CENTRE_HEIGHT);
    NPC* red = Make<RedEnemy>();
    SoundsStop();
    Stand(red, cube->vornCube->CentreGet());
    red->Update(16);
    EXPECT_EQ(cube->type, 11);
    EXPECT_EQ(Playing(MainGame::SOUND_RED_ENEMY_JUMP), 0);
}

TEST_F(CreatureTest, ARedEnemyDroppedOntoTheLandscapeEmptiesOnlyTheCubeOfAHollowItCannotLeave)
{
    const int high = CENTRE_HEIGHT + 1;
    const int FILLED_BOX = 11;
    struct Cell
    {
        int column;
        int row;
        int height;
        bool filled; // a filled box of the game, else a plain world cube
    };
    struct Case
    {
        const char* what;
        std::vector<Cell> cells; // the first is the start
        int emptied;             // filled boxes back to empty at the end
        bool hops;
    } cases[] = {
        {"a row of five filled boxes",
         {{5, 5, CENTRE_HEIGHT, true},
          {3, 5, CENTRE_HEIGHT, true},
          {4, 5, CENTRE_HEIGHT, true},
          {6, 5, CENTRE_HEIGHT, true},
          {7, 5, CENTRE_HEIGHT, true}},
         0,
         true},
        {"a filled box in a hollow",
         {{5, 5, CENTRE_HEIGHT, true},
          {5, 6, high, false},
          {6, 5, high, false},
          {5, 4, high, false},
          {4, 5, high, false}},
         1,
         false},
    };
    Sound* jump = game.sounds.Get(MainGame::SOUND_RED_ENEMY_JUMP);
    ASSERT_NE(jump, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GridClear();
        GameCubesClear();
        for (const Cell& cell : c.cells)
        {
            if (cell.filled)
            {
                GameCubeAdd(FILLED_BOX, cell.column, cell.row, cell.height);
            }
            else
            {
                CellSet(cell.column, cell.row, cell.height);
            }
        }
        game.startPoint = world.CubeGet(IndexGet(c.cells[0].column, c.cells[0].row))->CentreGet();
        Player::instance.rolling.score = 1000;
        jump->Stop();
        NPC* red = Make<RedEnemy>();
        // The drop, up to the update in which it lands: nothing is emptied.
        for (unsigned t = 0; t < game.NPC_INIT_TIME; t += 16)
        {
            red->Update(16);
        }
        ASSERT_EQ(red->PositionGet(), game.startPoint);
        EXPECT_EQ(game.cubes[0]->type, FILLED_BOX) << "emptied as the drop landed";
        EXPECT_EQ(jump->PlayingCountGet(), 0) << "jumped as the drop landed";
        int jumps = 0, hops = 0;
        Point3<float> target = red->moveTo;
        for (int i = 0; i < 600; i++)
        {
            jump->Stop();
            red->Update(16);
            jumps += jump->PlayingCountGet() > 0 ? 1 : 0;
            hops += red->moveTo == target ? 0 : 1;
            target = red->moveTo;
        }
        int emptied = 0;
        for (const Cube* cube : game.cubes)
        {
            emptied += cube->type == FILLED_BOX - 10 ? 1 : 0;
        }
        EXPECT_EQ(emptied, c.emptied);
        EXPECT_EQ(Player::instance.rolling.score, 1000 - c.emptied * game.FILLED_BOX_SCORE_1);
        if (c.hops)
        {
            EXPECT_GT(hops, 10) << "it never hopped about";
            EXPECT_EQ(jumps, 0) << "a hopping red enemy jumped in place";
        }
        else
        {
            EXPECT_EQ(hops, 0);
            EXPECT_EQ(jumps, 600) << "silent while boxed in";
        }
        SpritePlace::Release(red);
    }
}

TEST_F(CreatureTest, AHopArcsItsAscentAboveItsHigherEnd)
{
    struct Case
    {
        const char* what;
        int lower; // the height of the one neighbour it can hop to
    } cases[] = {
        {"down two", CENTRE_HEIGHT - 2},
        {"level", CENTRE_HEIGHT},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GridClear();
        const int high = CENTRE_HEIGHT + 1;
        const int around[4] = {high, high, c.lower, high};
        const Point3<float> centre = PatchBuild(around);
        NPC* rock = Make<Rock>();
        Stand(rock, centre);
        rock->Update(16);
        const float top = std::max(centre.y, rock->moveTo.y);
        EXPECT_EQ(rock->movementTransition.control.y, top + game.NPC_MOVEMENT_ASCENT);
        float highest = centre.y;
        while (!rock->movementTransition.FinishedCheck())
        {
            rock->Update(5);
            highest = std::max(highest, rock->PositionGet().y);
        }
        EXPECT_GT(highest, top) << "no arc";
        EXPECT_LT(highest, top + game.NPC_MOVEMENT_ASCENT);
    }
}

TEST_F(CreatureTest, EnemiesShowTheirFacingRedAsTheHopBeginsGreenAndPinkOneUpdateLater)
{
    const int high = CENTRE_HEIGHT + 1;
    // Only the left neighbour is level: every kind hops left.
    const int around[4] = {high, high, high, CENTRE_HEIGHT};
    const Point3<float> centre = PatchBuild(around);
    Player::instance.position = centre + Point3<float>(-30.0f, 0.0f, 0.0f);
    struct Case
    {
        const char* what;
        std::function<NPC*()> make;
        const char* right;
        int updatesLate;
    } cases[] = {
        {"red", [] { return Make<RedEnemy>(); }, "RedRight", 0},
        {"green", [] { return Make<GreenEnemy>(); }, "GreenRight", 1},
        {"pink", [] { return Make<PinkEnemy>(); }, "PinkRight", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Pink hops at random: the draw is repeated until it goes left.
        NPC* npc = c.make();
        const std::string first = AnimationNameGet(npc);
        int facing = -1;
        for (int i = 0; i < 50 && facing != CubeHop::LEFT; i++)
        {
            npc->direction = npc->previousDirection = CubeHop::FRONT;
            npc->AnimationSet(world.levelSpriteFile, first.c_str());
            npc->flipX = false;
            facing = HopDraw(npc, centre);
        }
        ASSERT_EQ(facing, CubeHop::LEFT);
        EXPECT_EQ(npc->direction, CubeHop::LEFT);
        if (c.updatesLate == 1)
        {
            EXPECT_EQ(AnimationNameGet(npc), first);
            EXPECT_FALSE(npc->flipX);
            npc->Update(16);
        }
        // Left is the right view mirrored.
        EXPECT_EQ(AnimationNameGet(npc), c.right);
        EXPECT_TRUE(npc->flipX);
    }
}

TEST_F(CreatureTest, RocksRaiseDustEveryIntervalAndKeepTheRemainder)
{
    const int around[4] = {NONE, NONE, NONE, NONE};
    const Point3<float> centre = PatchBuild(around);
    const unsigned delay = game.DUST_PARTICLE_EMITTER_DELAY;
    ASSERT_GT(delay, 2u);
    Rock* rock = Make<Rock>();
    Stand(rock, centre);
    const int before = world.particleEffects.SizeGet();
    rock->Update(delay - 1);
    EXPECT_EQ(world.particleEffects.SizeGet(), before);
    rock->Update(1);
    EXPECT_EQ(world.particleEffects.SizeGet(), before + 1);
    EXPECT_EQ(rock->dustTime, 0u);
    // A long frame: one cloud, the rest kept.
    rock->Update(2 * delay + 2);
    EXPECT_EQ(world.particleEffects.SizeGet(), before + 2);
    EXPECT_EQ(rock->dustTime, 2u);
}
} // namespace Velmora
