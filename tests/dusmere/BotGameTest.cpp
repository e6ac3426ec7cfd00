// A whole seeded game on the real data, played by a simple bot (a walk planned each frame to
// the nearest item, then to a goal, and a ride on a saddled rhino through a breakable wall where
// no walk leads on) with the frame time injected and nothing drawn, until the last level is won or
// every life is lost (then "Continue"'s Quit). Every frame the score moves by exactly the points
// of the bones and gems collected in it and one death costs one life; the barrel and dust pools
// are whole in every frame and full at each level's start; the bot never finds itself without a
// way on; after the game screen's de-initialisation no engine memory is left. Every sound, tune
// and layer the game opened is on its list of files.
// So is every animation its code played by name.
#include "Barrel.h"
#include "Bone.h"
#include "DusmereBot.h"
#include "DusmereFiles.h"
#include "DusmereTestSupport.h"
#include "GameFilesCoverage.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "ScreenMemoryWatch.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornSprite.h"

#include <cstdio>
#include <map>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const unsigned FRAME_MS = 32;
// About 27 minutes of play.
const int FRAMES_MAX = 50000;
const int BONE_POINTS = 250;
const int GEM_POINTS = 1000;
const int GEM_FIRST = 28;

class BotGameTest : public DusmereFixture
{
protected:
    // The points of each bone and gem still lying about, by sprite.
    std::map<const VornSprite*, int> TreasuresGet() const
    {
        std::map<const VornSprite*, int> out;
        for (const Bone* bone : game.bones)
        {
            if (bone->sprite)
            {
                out[bone->sprite] = bone->sprite->templateNumber < GEM_FIRST ? BONE_POINTS : GEM_POINTS;
            }
        }
        return out;
    }
    std::string PoolsCheck() const
    {
        std::string out;
        if (!game.barrels.CountsCheck() || game.barrels.MadeCountGet() != +MainGame::BARREL_COUNT)
        {
            out += "barrels lost; ";
        }
        if (game.dustEffects.size() != static_cast<size_t>(+MainGame::DUST_EFFECT_COUNT))
        {
            out += "dust puffs lost; ";
        }
        for (const Barrel* barrel : game.barrels.ActiveGet())
        {
            if (barrel->sprite && !barrel->sprite->visible)
            {
                out += "a barrel in play is hidden; ";
                break;
            }
        }
        return out;
    }
};

TEST_F(BotGameTest, PlaysASeededGameToTheEndWithEveryPointAndPoolAccountedFor)
{
    // The engine's blocks before the game and after the game screen's de-initialisation.
    ScreenMemoryWatch memory;
    memory.Start({"MainGame", "Continue"});
    GameStart(3303);

    DusmereBot bot;
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    const int levelCount = world.levelCount;
    int scoreSum = 0;
    int bones = 0, gems = 0, deaths = 0, levels = 1, barrelsThrown = 0;
    bool quitOffered = false;
    bool outOfLives = false;
    int stuckLevel = 0;
    int frame = 0;
    for (; frame < FRAMES_MAX && GameStateManager::instance.StateCurrentGet() == &game; ++frame)
    {
        const int scoreBefore = player.ScoreGet();
        const int livesBefore = player.lives;
        const int levelBefore = world.currentLevel;
        const size_t activeBefore = game.barrels.ActiveGet().size();
        const std::map<const VornSprite*, int> before = TreasuresGet();
        if (game.state == MainGame::STATE_OUT_OF_LIVES && !quitOffered)
        {
            // Every life lost: "Continue"'s Quit hands the score over.
            quitOffered = true;
            outOfLives = true;
            MainGame::ContinueButtons::OnQuitClick(nullptr, nullptr);
        }
        if (bot.StuckCheck() && !quitOffered)
        {
            // No way on: "ConfirmQuit"'s Yes hands the score over (and the test fails below).
            quitOffered = true;
            stuckLevel = world.currentLevel;
            GameScreen::OnConfirmQuitYesClick(nullptr, nullptr);
        }
        FrameHeld(FRAME_MS, bot.Choose(FRAME_MS).HeldGet());
        if (GameStateManager::instance.StateCurrentGet() != &game)
        {
            break;
        }
        ASSERT_LE(livesBefore - player.lives, 1) << "frame " << frame << ": one life per death";
        deaths += player.lives < livesBefore ? 1 : 0;
        ASSERT_EQ(PoolsCheck(), "") << "frame " << frame;
        barrelsThrown += game.barrels.ActiveGet().size() > activeBefore ? 1 : 0;

        if (world.currentLevel == levelBefore)
        {
            const std::map<const VornSprite*, int> after = TreasuresGet();
            int points = 0;
            for (const auto& item : before)
            {
                if (!after.count(item.first))
                {
                    points += item.second;
                    (item.second == GEM_POINTS ? gems : bones)++;
                }
            }
            ASSERT_EQ(player.ScoreGet() - scoreBefore, points) << "frame " << frame;
            scoreSum += points;
        }
        else
        {
            ASSERT_EQ(player.ScoreGet(), scoreBefore) << "frame " << frame << ": points while changing level";
            // A new level: every barrel idle, every puff waiting.
            ++levels;
            EXPECT_EQ(game.barrels.FreeGet().size(), static_cast<size_t>(+MainGame::BARREL_COUNT))
                << "level " << levels;
            int puffsWaiting = 0;
            for (VornParticleEffect* puff : game.dustEffects)
            {
                puffsWaiting += puff->FinishedCheck() ? 1 : 0;
            }
            EXPECT_EQ(puffsWaiting, +MainGame::DUST_EFFECT_COUNT) << "level " << levels;
        }
    }
    ASSERT_NE(GameStateManager::instance.StateCurrentGet(), &game)
        << "no end of the game in " << frame << " frames";
    EXPECT_EQ(HighScoresScreen::instance.newScore, static_cast<double>(scoreSum));
    EXPECT_GT(bones + gems, 0) << "the bot collected nothing";
    EXPECT_EQ(stuckLevel, 0) << "no way on found at this level";
    EXPECT_TRUE(levels == levelCount || outOfLives) << "neither the last level nor game over";
    EXPECT_EQ(filesOpened.OpenedGet().count(std::string(DusmereFiles::SOUNDS[0]) + ".wav"), 1u);
    EXPECT_EQ(GameFilesUnlistedGet(DusmereFiles::FILES, filesOpened.OpenedGet(), animationsPlayed.PlayedGet(),
                                   theConsts, levels),
              std::vector<std::string>())
        << "opened or played by name, but not on DusmereFiles";
    std::printf("[ bot      ] %d frames, level %d, %d levels, %d bones, %d gems, %d deaths, %d barrels, "
                "%d rides, score %d, %s\n",
                frame, world.currentLevel, levels, bones, gems, deaths, barrelsThrown, bot.mounts, scoreSum,
                stuckLevel ? "quit without a way on" : (outOfLives ? "out of lives" : "every level won"));

    ASSERT_TRUE(memory.deinitSeen);
    EXPECT_EQ(memory.blocksDefaultAfter, memory.blocksDefaultBefore)
        << "engine blocks left by the game screen";
    EXPECT_EQ(memory.blocksTempAfter, memory.blocksTempBefore) << "temporary blocks left by the game screen";
}
} // namespace
