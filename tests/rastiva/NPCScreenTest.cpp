// Rastiva's playing screen with its creatures, on the real data, seeded, frame time injected and
// nothing drawn: the spawn step and its digits, the bonus tally by class, the hourglass's clock
// and what touching a creature does.
#include "CreatureTestSupport.h"
#include "GUI/ContainerWidget.h"
#include "GUI/GUIManager.h"
#include "GreenEnemy.h"
#include "Hourglass.h"
#include "PinkEnemy.h"
#include "RedEnemy.h"
#include "Rock.h"
#include "CubeHop.h"
#include "Platform/Screen.h"
#include "SpritePlace.h"
#include "Vorn/VornManagerOpenGL.h"

#include <functional>
#include <string>
#include <typeinfo>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// Checks how the running game makes, counts, eats and retires its creatures. A test starts a
// seeded game, brings it to quiet play, and then writes to the shared game object directly: its
// creature list, spawn clock or state. The helpers either force one spawn step or put a creature
// where the player stands, so that the next frame has to deal with the contact. GameStart and
// PlayReachQuiet must come before any helper, since these work on the live game and player.
// Creatures marked for removal can still be read until the world manager's next update deletes
// them.
class NPCScreenTest : public CreatureFixture
{
protected:
    // The spawn step run once with a whole period: what it made, or null.
    NPC* SpawnOnce()
    {
        // The result is judged by whether the list grew, so a digit that spawns nothing gives null
        // and not the creature left by an earlier call.
        const size_t before = game.npcs.size();
        // Time left by an earlier call is dropped, so the step gets exactly one period.
        game.spawnTime = 0;
        game.UpdateSpawns(game.spawnFrequency);
        return game.npcs.size() > before ? game.npcs.back() : nullptr;
    }

    // A creature made and stood on the player's feet, in play.
    template <class T>
    T* Beside()
    {
        T* npc = Make<T>();
        // The player's position is read at the time of the call, so the player must already be
        // standing in a started game.
        Stand(npc, player.position);
        game.npcs.push_back(npc);
        return npc;
    }

    // A path that leads to no widget gives -1 in all three coordinates, so a comparison with a
    // real place fails instead of dereferencing null.
    static Point3<float> WidgetPlaceGet(const char* path)
    {
        Widget* w = GUIManager::instance.WidgetGetByPath(path);
        return w ? Point3<float>(w->positionRelative.x, w->positionRelative.y, 0.0f)
                 : Point3<float>(-1.0f, -1.0f, -1.0f);
    }
};

TEST_F(NPCScreenTest, EachDigitSpawnsItsKindAtItsPace)
{
    GameStart(5);
    PlayReachQuiet();
    struct Case
    {
        int digit;
        const std::type_info* kind; // null: nothing
        bool fast;
    } cases[] = {
        {0, &typeid(Rock), false},
        {1, &typeid(GreenEnemy), false},
        {2, &typeid(RedEnemy), false},
        {3, &typeid(PinkEnemy), false},
        {4, &typeid(GreenEnemy), true},
        {5, &typeid(RedEnemy), true},
        {6, &typeid(PinkEnemy), true},
        {7, nullptr, false},
        {8, nullptr, false},
        {9, &typeid(Hourglass), false},
    };
    game.spawnFrequency = 100;
    // With a single digit in spawnKinds the random draw has one possible outcome, which makes each
    // row certain whatever the seed.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.digit);
        game.spawnKinds = {c.digit};
        NPC* npc = SpawnOnce();
        if (!c.kind)
        {
            EXPECT_EQ(npc, nullptr);
            continue;
        }
        ASSERT_NE(npc, nullptr);
        // typeid compares the exact class, so a subclass of the expected kind would not pass.
        EXPECT_EQ(typeid(*npc), *c.kind);
        EXPECT_EQ(npc->moveDuration,
                  c.fast ? game.NPC_TRANSITION_DURATION_FAST : game.NPC_TRANSITION_DURATION_DEFAULT);
        EXPECT_FALSE(npc->updateEnabled) << "the world manager would update it too";
        EXPECT_EQ(npc->PositionGet(), game.startPoint + game.NPC_START_POSITION_OFFSET);
        // A creature in the game's list must also be registered with the world's sprites; an index
        // below 0 means it is not.
        EXPECT_GE(VornManagerOpenGL::instance.sprites.FindIndex(npc), 0);
    }
}

TEST_F(NPCScreenTest, ADigitWrittenThreeTimesIsThreeTimesAsLikely)
{
    GameStart(11);
    PlayReachQuiet();
    game.spawnFrequency = 100;
    // Each entry is one equal chance, so 400 draws should give about 300 rocks and 100
    // hourglasses.
    game.spawnKinds = {0, 0, 0, 9};
    int rocks = 0, hourglasses = 0;
    for (int i = 0; i < 400; i++)
    {
        NPC* npc = SpawnOnce();
        ASSERT_NE(npc, nullptr);
        rocks += dynamic_cast<Rock*>(npc) ? 1 : 0;
        hourglasses += dynamic_cast<Hourglass*>(npc) ? 1 : 0;
        // Out of the way of the next ones.
        SpritePlace::Release(npc);
        // The released creature is the last entry, because SpawnOnce returns the back of the list;
        // the list must not keep it.
        game.npcs.pop_back();
    }
    EXPECT_EQ(rocks + hourglasses, 400);
    // The two bounds together accept 86 to 117 hourglasses out of 400: 117 leaves 283 rocks, above
    // 280.8, and 86 leaves 314, below 318.2.
    EXPECT_GT(rocks, 2.4 * hourglasses);
    EXPECT_LT(rocks, 3.7 * hourglasses);
}

TEST_F(NPCScreenTest, TheSpawnClockKeepsWhatALongFrameLeavesOver)
{
    GameStart(5);
    PlayReachQuiet();
    struct Case
    {
        const char* what;
        std::vector<int> kinds;
        unsigned frequency;
        std::vector<unsigned> frames;
        size_t spawned;
        unsigned left;
    } cases[] = {
        {"7000 ms at 3000 spawns once", {0}, 3000, {7000}, 1, 1000},
        {"a 7 uses the time and spawns nothing", {7}, 3000, {3500}, 0, 500},
        {"short of a period", {0}, 3000, {1000, 1999}, 0, 2999},
        {"a period in steps", {0}, 3000, {1000, 2000, 5}, 1, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The list is emptied so that its size is the number spawned in this case alone.
        game.npcs.clear();
        game.spawnKinds = c.kinds;
        game.spawnFrequency = c.frequency;
        game.spawnTime = 0;
        for (unsigned ms : c.frames)
        {
            game.UpdateSpawns(ms);
        }
        EXPECT_EQ(game.npcs.size(), c.spawned);
        EXPECT_EQ(game.spawnTime, c.left);
    }
}

TEST_F(NPCScreenTest, TheTallyCountsCreaturesByClassRockFirst)
{
    GameStart(5);
    PlayReachQuiet();
    // The greens enter the list before the rock, so a rock on the first bonus line shows that the
    // lines follow class and not list order.
    NPC* greens[] = {Beside<GreenEnemy>(), Beside<GreenEnemy>()};
    NPC* rock = Beside<Rock>();
    // A fast green counts with the green ones.
    greens[1]->moveDuration = game.NPC_TRANSITION_DURATION_FAST;
    const int score = player.rolling.score;
    const int effects = VornManagerOpenGL::instance.particleEffects.SizeGet();
    // Entering the state does the whole tally at once; no frame runs, so the creatures below are
    // marked but not yet deleted.
    game.StateSet(MainGame::STATE_PLATFORM);
    EXPECT_TRUE(game.npcs.empty());
    for (NPC* npc : {greens[0], greens[1], rock})
    {
        EXPECT_TRUE(npc->removeRequested);
        EXPECT_FALSE(npc->visible);
        EXPECT_FALSE(npc->canCollide);
    }
    EXPECT_EQ(VornManagerOpenGL::instance.particleEffects.SizeGet(), effects + 3);
    const std::string box = "MainGame.DisplayContainer.BonusContainerWidget";
    // One rock is worth 200 and two greens 100 each, so both lines show 200 and the total is 400.
    EXPECT_EQ(LabelTextGet((box + ".BonusLine0.AmountText").c_str()), "200");
    EXPECT_EQ(LabelTextGet((box + ".BonusLine1.ModifierText").c_str()), "x 2");
    EXPECT_EQ(LabelTextGet((box + ".BonusLine1.AmountText").c_str()), "200");
    EXPECT_EQ(GUIManager::instance.WidgetGetByPath((box + ".BonusLine2").c_str()), nullptr);
    EXPECT_EQ(LabelTextGet((box + ".TotalLine.TotalText").c_str()), "400");
    // Lines are 100 apart, and the total takes the place after the last line used: 200 with two
    // classes.
    EXPECT_EQ(WidgetPlaceGet((box + ".BonusLine1").c_str()).y, 100.0f);
    EXPECT_EQ(WidgetPlaceGet((box + ".TotalLine").c_str()).y, 200.0f);
    Widget* container = GUIManager::instance.WidgetGetByPath(box.c_str());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->PositionAbsoluteGet().y, static_cast<float>(Screen::instance.gameSize.y) - 600.0f);
    EXPECT_EQ(player.rolling.score, score + 400);
}

TEST_F(NPCScreenTest, AnHourglassStopsTheCreaturesAndTheyCanBeEatenUntilTheClockRunsOut)
{
    GameStart(5);
    PlayReachQuiet();
    const Point3<float> feet = player.position;
    // A green enemy two cells away, and an hourglass on the player.
    GreenEnemy* green = Make<GreenEnemy>();
    // Two cells keep the green enemy clear of the player, so only the hourglass is touched in the
    // next frame.
    Stand(green, CubeHop::CellStep(CubeHop::CellStep(feet, CubeHop::RIGHT), CubeHop::RIGHT));
    game.npcs.push_back(green);
    Hourglass* hourglass = Beside<Hourglass>();
    Frame(16);
    ASSERT_EQ(game.state, MainGame::STATE_CLOCK);
    EXPECT_TRUE(hourglass->removeRequested);
    EXPECT_EQ(game.NPCIndexGet(hourglass), -1);
    // The clock is still full after the frame that started it: none of that frame's time is taken
    // off.
    EXPECT_EQ(game.clockTime, unsigned{MainGame::CLOCK_DURATION});
    // The green one stands where it is; a rock on the player is eaten, with no life lost.
    const Point3<float> greenAt = green->PositionGet();
    Rock* rock = Beside<Rock>();
    const int lives = player.lives;
    const int score = player.rolling.score;
    // The world manager deletes an eaten creature in its next update.
    Frame(16);
    // These checks must come before more frames run, as the rock's pointer is dead after the next
    // update.
    EXPECT_TRUE(rock->removeRequested);
    EXPECT_EQ(game.NPCIndexGet(rock), -1);
    Frames(10);
    EXPECT_EQ(green->PositionGet(), greenAt);
    EXPECT_EQ(player.lives, lives);
    EXPECT_EQ(player.rolling.score, score) << "eating scores nothing";
    // Touching another hourglass during the clock starts it again; that one stays.
    Hourglass* second = Beside<Hourglass>();
    Frame(16);
    // The clock has been running for several frames by now, so a full value can only come from a
    // restart.
    EXPECT_EQ(game.clockTime, unsigned{MainGame::CLOCK_DURATION});
    EXPECT_FALSE(second->removeRequested);
    // Away from it, the clock runs out and play goes on.
    second->PositionSet(greenAt);
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLAY; }, 400));
    EXPECT_EQ(player.lives, lives);
}

TEST_F(NPCScreenTest, TouchingCreaturesInPlayByKind)
{
    // The table holds functions, not creatures, because each case starts its own game and its
    // creatures must be made after that.
    const std::function<NPC*()> rock = [this] { return Beside<Rock>(); };
    const std::function<NPC*()> green = [this] { return Beside<GreenEnemy>(); };
    const std::function<NPC*()> pink = [this] { return Beside<PinkEnemy>(); };
    const std::function<NPC*()> red = [this] { return Beside<RedEnemy>(); };
    struct Case
    {
        const char* what;
        std::vector<std::function<NPC*()>> placed;
        int livesLost;
        MainGame::State state;
        bool eaten;
    } cases[] = {
        {"two rocks cost one life", {rock, rock}, 1, MainGame::STATE_KILLED, false},
        {"a green and a pink cost one life", {green, pink}, 1, MainGame::STATE_KILLED, false},
        {"a red one is eaten", {red}, 0, MainGame::STATE_PLAY, true},
        {"a red one is eaten and a rock still kills", {red, rock}, 1, MainGame::STATE_KILLED, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GameStart(5);
        PlayReachQuiet();
        std::vector<NPC*> placed;
        for (const std::function<NPC*()>& place : c.placed)
        {
            placed.push_back(place());
        }
        const int lives = player.lives;
        // Sounds from the start of the game are silenced, so any eating sound counted below began
        // in the frame under test.
        SoundsStop();
        Frame(16);
        EXPECT_EQ(lives - player.lives, c.livesLost);
        EXPECT_EQ(game.state, c.state);
        for (NPC* npc : placed)
        {
            const bool red = dynamic_cast<RedEnemy*>(npc) != nullptr;
            // Only a red enemy is marked for removal; the creature that kills stays, even when a
            // red one is eaten in the same frame.
            EXPECT_EQ(npc->removeRequested, red && c.eaten);
        }
        EXPECT_EQ(Playing(MainGame::SOUND_EAT_RED_ENEMY) > 0, c.eaten);
        GameStop();
    }
}

TEST_F(NPCScreenTest, CreaturesBelowTheGroundAreRetiredAndOnlyPlayMovesThem)
{
    GameStart(5);
    PlayReachQuiet();
    Rock* fallen = Beside<Rock>();
    // Moved before any frame runs, so the rock never touches the player and only its height, just
    // under 0, can retire it.
    fallen->PositionSet(Point3<float>(-100.0f, -0.5f, -100.0f));
    GreenEnemy* green = Make<GreenEnemy>();
    // This one is not stood anywhere: it keeps its place above the start and is still in its
    // opening drop.
    game.npcs.push_back(green);
    Frame(16);
    EXPECT_TRUE(fallen->removeRequested);
    EXPECT_EQ(game.NPCIndexGet(fallen), -1);
    EXPECT_NE(game.NPCIndexGet(green), -1);
    // Dropping in play...
    const Point3<float> at = green->PositionGet();
    EXPECT_LT(at.y, (game.startPoint + game.NPC_START_POSITION_OFFSET).y);
    // ...and frozen outside it.
    game.StateSet(MainGame::STATE_LEVEL_WON);
    Frames(5);
    EXPECT_EQ(green->PositionGet(), at);
}
} // namespace
