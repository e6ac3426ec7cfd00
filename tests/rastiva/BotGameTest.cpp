// A whole seeded game on the real data, played by a simple bot (hops towards the nearest cube to
// fill, away from the deadly creatures) with the frame time injected and nothing drawn, until
// every life is lost or the last level is won. In every frame the score moves by exactly the
// points of the cubes filled and emptied and of the bonus tally (the creatures retired when the
// platform is taken); a cube is emptied only by the player's landing on a lit bulb or under a red
// enemy boxed in a hollow; a frame costs at most one life; no picture is read in a frame that
// loads no level (a cube changed by a landing shows a picture the level holds); after the game
// screen's de-initialisation no engine memory is left. Every sound, tune and layer the game opened
// is on its list of files.
// So is every animation its code played by name.
#include "BitmapLoaderPNG.h"
#include "Cube.h"
#include "CubeHop.h"
#include "GameFilesCoverage.h"
#include "GameStateManager.h"
#include "CreatureTestSupport.h"
#include "HighScoresScreen.h"
#include "JSONValue.h"
#include "MainGame.h"
#include "NPC.h"
#include "Player.h"
#include "RastivaBot.h"
#include "RedEnemy.h"
#include "ScreenMemoryWatch.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"
#include "WholeNumber.h"

#include <cstdio>
#include <map>
#include <set>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned FRAME_MS = 50;
// About 40 minutes of play.
const int FRAMES_MAX = 50000;
const int BULB_LIT_TYPE = 13;
const int NPC_NUMBERS[] = {MainGame::NUMBER_DEADLY_1, MainGame::NUMBER_HOURGLASS, MainGame::NUMBER_RED_ENEMY,
                           MainGame::NUMBER_DEADLY_2, MainGame::NUMBER_DEADLY_3};

class BotGameTest : public CreatureFixture
{
protected:
    // The points a game cube of each type holds over its empty type.
    int CubeValueGet(int type) const
    {
        switch (type)
        {
            case 11:
                return game.FILLED_BOX_SCORE_1;
            case 10:
                return game.FILLED_BOX_SCORE_2;
            case 9:
                return game.FILLED_STAR_SCORE;
            case 12:
                return 2 * game.FILLED_STAR_SCORE;
            case 13:
                return game.FILLED_BULB_SCORE;
            default:
                return 0;
        }
    }

    static bool NPCNumberCheck(int number)
    {
        for (int n : NPC_NUMBERS)
        {
            if (n == number)
            {
                return true;
            }
        }
        return false;
    }

    // The world's creature sprites by whether they were flagged for removal.
    static std::map<const VornSprite*, bool> CreaturesGet()
    {
        std::map<const VornSprite*, bool> out;
        Table<VornSprite*>& sprites = VornManagerOpenGL::instance.sprites;
        for (int i = 0; i < sprites.SizeGet(); i++)
        {
            if (NPCNumberCheck(sprites[i]->templateNumber))
            {
                out[sprites[i]] = sprites[i]->removeRequested;
            }
        }
        return out;
    }

    // A red enemy (also one eaten in the frame) stands on the cube, which has no neighbour it
    // could hop to: each exists and is higher or the platform.
    static bool BoxedInRedEnemyCheck(VornCubeCommon* cube)
    {
        bool red = false;
        Table<VornSprite*>& sprites = VornManagerOpenGL::instance.sprites;
        for (int i = 0; i < sprites.SizeGet(); i++)
        {
            const RedEnemy* enemy = dynamic_cast<const RedEnemy*>(sprites[i]);
            red = red || (enemy && enemy->CubeUnderGet() == cube);
        }
        for (int d = 0; red && d < CubeHop::DIRECTION_COUNT; d++)
        {
            VornCubeCommon* next = CubeHop::NeighbourGet(cube, d);
            if (!next || (next->templateNumber != NPC::PLATFORM_CUBE_NUMBER &&
                          next->FaceUpAltitudeGet() <= cube->FaceUpAltitudeGet()))
            {
                return false;
            }
        }
        return red;
    }

    // The tally of the creatures retired in the frame above the ground: 200 a rock, 100 others.
    int TallyGet(const std::map<const VornSprite*, bool>& before, int* count) const
    {
        const int rock = WholeNumber::IntRead(
            VornManagerOpenGL::instance.SpriteTemplateGet("Rock")->Get("Number"), "Number");
        int points = 0;
        for (const auto& after : CreaturesGet())
        {
            auto seen = before.find(after.first);
            const bool retiredNow = after.second && (seen == before.end() || !seen->second);
            if (retiredNow && SpritePlace::PositionGet(after.first).y >= 0.0f)
            {
                points += after.first->templateNumber == rock ? 200 : 100;
                ++*count;
            }
        }
        return points;
    }
};

TEST_F(BotGameTest, PlaysASeededGameToTheEndWithEveryPointAccountedFor)
{
    ScreenMemoryWatch memory;
    memory.Start({"MainGame", "Pause", "ConfirmQuit"});
    GameStart(3911, true);
    RastivaBot bot;
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    int scoreSum = 0, levels = 1, lost = 0, tallies = 0, tallied = 0, upgrades = 0, downgrades = 0;
    int spawnedMost = 0;
    uint64_t playDecodes = 0;
    int frame = 0;
    for (; frame < FRAMES_MAX && GameStateManager::instance.StateCurrentGet() == &game; ++frame)
    {
        const int scoreBefore = player.rolling.score;
        const int livesBefore = player.lives;
        const int levelBefore = world.currentLevel;
        const MainGame::State stateBefore = game.state;
        std::map<const Cube*, int> types;
        for (const Cube* cube : game.cubes)
        {
            types[cube] = cube->type;
        }
        const std::map<const VornSprite*, bool> creatures = CreaturesGet();
        const uint64_t decodesBefore = BitmapLoaderPNG::DecodeCountGet();
        FrameHeld(FRAME_MS, bot.Choose().HeldGet());
        if (GameStateManager::instance.StateCurrentGet() != &game)
        {
            break;
        }
        // A fall and a death rebuild the level, a level change loads the next; every other frame
        // only plays.
        if (stateBefore != MainGame::STATE_FALLING && stateBefore != MainGame::STATE_KILLED &&
            stateBefore != MainGame::STATE_LEVEL_CHANGE)
        {
            playDecodes += BitmapLoaderPNG::DecodeCountGet() - decodesBefore;
        }
        ASSERT_LE(livesBefore - player.lives, 1) << "frame " << frame << ": one life per death";
        ASSERT_GE(livesBefore, player.lives) << "frame " << frame << ": no life is ever given";
        lost += player.lives < livesBefore ? 1 : 0;
        levels += world.currentLevel != levelBefore ? 1 : 0;
        spawnedMost = std::max(spawnedMost, static_cast<int>(game.npcs.size()));
        int gained = 0;
        // A rebuilt level's cubes start afresh and score nothing.
        const bool rebuilt = game.state == MainGame::STATE_FLY_IN && stateBefore != MainGame::STATE_FLY_IN;
        if (!rebuilt)
        {
            for (const Cube* cube : game.cubes)
            {
                auto seen = types.find(cube);
                if (seen != types.end() && seen->second != cube->type)
                {
                    const int change = CubeValueGet(cube->type) - CubeValueGet(seen->second);
                    upgrades += change > 0 ? 1 : 0;
                    downgrades += change < 0 ? 1 : 0;
                    gained += change;
                    const bool bulbOff =
                        seen->second == BULB_LIT_TYPE && world.CubeGet(player.position) == cube->vornCube;
                    ASSERT_TRUE(change >= 0 || bulbOff || BoxedInRedEnemyCheck(cube->vornCube))
                        << "frame " << frame << ": a cube emptied by a red enemy with a hop to make";
                }
            }
        }
        if (game.state == MainGame::STATE_PLATFORM && stateBefore != MainGame::STATE_PLATFORM)
        {
            gained += TallyGet(creatures, &tallied);
            tallies++;
        }
        ASSERT_EQ(player.rolling.score - scoreBefore, gained)
            << "frame " << frame << ", state " << stateBefore;
        scoreSum += gained;
    }
    ASSERT_NE(GameStateManager::instance.StateCurrentGet(), &game)
        << "no end of the game in " << frame << " frames";
    EXPECT_EQ(HighScoresScreen::instance.newScore, static_cast<double>(scoreSum));
    EXPECT_GT(levels, 1) << "the bot won no level";
    EXPECT_GT(spawnedMost, 0) << "no creature ever came";
    EXPECT_EQ(playDecodes, 0u) << "pictures read during play";
    EXPECT_EQ(filesOpened.OpenedGet().count(std::string(RastivaFiles::SOUNDS[0]) + ".wav"), 1u);
    EXPECT_EQ(GameFilesUnlistedGet(RastivaFiles::FILES, filesOpened.OpenedGet(), animationsPlayed.PlayedGet(),
                                   theConsts, levels),
              std::vector<std::string>())
        << "opened or played by name, but not on RastivaFiles";
    std::printf("[ bot      ] %d frames, level %d, %d levels, %d upgrades, %d downgrades, %d tallies of %d "
                "creatures, %d lives lost, most creatures %d, score %d\n",
                frame, world.currentLevel, levels, upgrades, downgrades, tallies, tallied, lost, spawnedMost,
                scoreSum);
    ASSERT_TRUE(memory.deinitSeen);
    EXPECT_EQ(memory.blocksDefaultAfter, memory.blocksDefaultBefore)
        << "engine blocks left by the game screen";
    EXPECT_EQ(memory.blocksTempAfter, memory.blocksTempBefore) << "temporary blocks left by the game screen";
}
} // namespace
