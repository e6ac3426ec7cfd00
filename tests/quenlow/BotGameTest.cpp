// A whole seeded game on the real data, played by a simple bot (the paddle under the nearest
// ball, Action held) with the frame time injected and nothing drawn, one chunk per frame, until
// every life is lost or the last level is won. In every frame the score moves by exactly the
// points of the enemies killed by a ball, the paddle or the zap (each leaves its flash where the
// enemy stood) and of the point bonuses collected; one lost ball costs one life; after the game
// screen's de-initialisation no engine memory is left. Every sound, tune and layer the game opened
// is on its list of files.
// So is every animation its code played by name.
#include "GameFilesCoverage.h"
#include "GameStateManager.h"
#include "HighScoresScreen.h"
#include "QuenlowBot.h"
#include "QuenlowTestSupport.h"
#include "ScreenMemoryWatch.h"
#include "SpritePlace.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <cstdio>
#include <map>
#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// One chunk per frame, so that a kill's flash is where the enemy stood before the frame.
const unsigned FRAME_MS = 5;
// About 60 minutes of play.
const int FRAMES_MAX = 720000;
const int KILL_POINTS = 100;

class BotGameTest : public QuenlowFixture
{
protected:
    struct Seen
    {
        int number;
        Point3<float> position;
    };
    // The live world sprites of the Numbers wanted, by sprite.
    static std::map<const VornSprite*, Seen> SpritesGet(int first, int last)
    {
        std::map<const VornSprite*, Seen> out;
        Table<VornSprite*>& sprites = VornManagerOpenGL::instance.sprites;
        for (int i = 0; i < sprites.SizeGet(); i++)
        {
            const VornSprite* s = sprites[i];
            if (!s->removeRequested && s->templateNumber >= first && s->templateNumber <= last)
            {
                out[s] = {s->templateNumber, SpritePlace::PositionGet(s)};
            }
        }
        return out;
    }
    static bool Gone(const std::map<const VornSprite*, Seen>& after, const VornSprite* s, const Seen& seen)
    {
        auto found = after.find(s);
        return found == after.end() || found->second.number != seen.number;
    }
    // The points of one frame from what it changed on the board.
    int PointsGet(const std::map<const VornSprite*, Seen>& enemies,
                  const std::map<const VornSprite*, Seen>& bonuses,
                  const std::map<const VornSprite*, Seen>& boomsBefore, int* kills)
    {
        int points = 0;
        const std::map<const VornSprite*, Seen> enemiesAfter =
            SpritesGet(MainGame::NUMBER_ENEMY_FIRST, MainGame::NUMBER_ENEMY_LAST);
        const std::map<const VornSprite*, Seen> booms =
            SpritesGet(MainGame::NUMBER_BOOM, MainGame::NUMBER_BOOM);
        std::vector<Point3<float>> newBooms;
        for (const auto& boom : booms)
        {
            if (Gone(boomsBefore, boom.first, boom.second))
            {
                newBooms.push_back(boom.second.position);
            }
        }
        for (const auto& enemy : enemies)
        {
            if (!Gone(enemiesAfter, enemy.first, enemy.second))
            {
                continue;
            }
            for (const Point3<float>& at : newBooms)
            {
                if (at.x == enemy.second.position.x && at.z == enemy.second.position.z)
                {
                    points += KILL_POINTS;
                    ++*kills;
                    break;
                }
            }
        }
        const std::map<const VornSprite*, Seen> bonusesAfter =
            SpritesGet(MainGame::BONUS_POINTS_1000, MainGame::BONUS_POINTS_10000);
        const int values[] = {1000, 2500, 10000};
        for (const auto& bonus : bonuses)
        {
            if (Gone(bonusesAfter, bonus.first, bonus.second))
            {
                points += values[bonus.second.number - MainGame::BONUS_POINTS_1000];
            }
        }
        return points;
    }
};

TEST_F(BotGameTest, PlaysASeededGameToTheEndWithEveryPointAccountedFor)
{
    ScreenMemoryWatch memory;
    memory.Start({"MainGame", "Pause", "ConfirmQuit"});
    GameStart(3637, true);
    QuenlowBot bot;
    VornManagerOpenGL& world = VornManagerOpenGL::instance;
    int scoreSum = 0, kills = 0, lost = 0, levels = 1, bonuses = 0;
    int frame = 0;
    for (; frame < FRAMES_MAX && GameStateManager::instance.StateCurrentGet() == &game; ++frame)
    {
        const int scoreBefore = player.rolling.score;
        const int livesBefore = player.lives;
        const int levelBefore = world.currentLevel;
        const MainGame::State stateBefore = game.state;
        const bool playing = stateBefore >= MainGame::STATE_PLAY && stateBefore <= MainGame::STATE_ZOOM;
        const auto enemies = SpritesGet(MainGame::NUMBER_ENEMY_FIRST, MainGame::NUMBER_ENEMY_LAST);
        const auto points = SpritesGet(MainGame::BONUS_POINTS_1000, MainGame::BONUS_POINTS_10000);
        const auto booms = SpritesGet(MainGame::NUMBER_BOOM, MainGame::NUMBER_BOOM);
        const size_t bonusesBefore =
            SpritesGet(MainGame::NUMBER_BONUS_FIRST, MainGame::NUMBER_BONUS_LAST).size();
        FrameHeld(FRAME_MS, bot.Choose().HeldGet());
        if (GameStateManager::instance.StateCurrentGet() != &game)
        {
            break;
        }
        ASSERT_LE(livesBefore - player.lives, 1) << "frame " << frame << ": one life per lost ball";
        lost += player.lives < livesBefore ? 1 : 0;
        levels += world.currentLevel != levelBefore ? 1 : 0;
        const int gained = playing ? PointsGet(enemies, points, booms, &kills) : 0;
        ASSERT_EQ(player.rolling.score - scoreBefore, gained)
            << "frame " << frame << ", state " << stateBefore;
        scoreSum += gained;
        bonuses += playing && SpritesGet(MainGame::NUMBER_BONUS_FIRST, MainGame::NUMBER_BONUS_LAST).size() <
                                  bonusesBefore
                       ? 1
                       : 0;
    }
    ASSERT_NE(GameStateManager::instance.StateCurrentGet(), &game)
        << "no end of the game in " << frame << " frames";
    EXPECT_EQ(HighScoresScreen::instance.newScore, static_cast<double>(scoreSum));
    EXPECT_GT(levels, 1) << "the bot won no board";
    EXPECT_EQ(filesOpened.OpenedGet().count(std::string(QuenlowFiles::SOUNDS[0]) + ".wav"), 1u);
    EXPECT_EQ(GameFilesUnlistedGet(QuenlowFiles::FILES, filesOpened.OpenedGet(), animationsPlayed.PlayedGet(),
                                   theConsts, levels),
              std::vector<std::string>())
        << "opened or played by name, but not on QuenlowFiles";
    std::printf(
        "[ bot      ] %d frames, level %d, %d levels, %d kills, %d bonuses gone, %d balls lost, score %d\n",
        frame, world.currentLevel, levels, kills, bonuses, lost, scoreSum);
    ASSERT_TRUE(memory.deinitSeen);
    EXPECT_EQ(memory.blocksDefaultAfter, memory.blocksDefaultBefore)
        << "engine blocks left by the game screen";
    EXPECT_EQ(memory.blocksTempAfter, memory.blocksTempBefore) << "temporary blocks left by the game screen";
}
} // namespace
