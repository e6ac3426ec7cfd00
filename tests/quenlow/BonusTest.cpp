// Quenlow's bonuses, enemies, bullets, ghost paddle and helper on the real data, seeded, with the
// clock and keys injected: the bonus draw against "BallMaxCount", each bonus's effect when the
// paddle collects it, bullets during a freeze, enemies at the ball area's edge and their integer
// speeds, the ghost's snap to the paddle and the helper's turn at the bounds.
#include "PlayerGhost.h"
#include "PlayerHelper.h"
#include "QuenlowTestSupport.h"
#include "SpritePlace.h"
#include "Vorn/VornCubeOpenGL.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornParticleEffect.h"
#include "Vorn/VornSprite.h"

#include <cmath>
#include <functional>
#include <set>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
const int BONUS_COLUMN = 6;
const int BONUS_ROW = 10;

// Play prepares the board, and the helpers create one drop, enemy or bonus at a time. Tests then
// advance the game by a frame, or call Update on one object to leave the others out.
class BonusTest : public QuenlowFixture
{
protected:
    // Playing, one breakable block far away keeping the level going.
    void Play(unsigned seed = 31)
    {
        GameStart(seed);
        PlayReach();
        BoardLeave(1, 1, 20);
        SoundsStop();
    }
    // The numbers of count bonuses dropped by breaking a block again and again (each drop taken
    // off the board at once, so the board's count stays).
    std::set<int> DropsDraw(int count)
    {
        std::set<int> drawn;
        // At 100 percent every broken block drops a bonus, so each round of the loop yields one
        // number.
        game.level.bonusPercentage = 100;
        for (int i = 0; i < count; i++)
        {
            // Collide turns the block into floor, so each round needs a new breakable one in the
            // cell.
            Cube* cube = CellSet(BONUS_COLUMN, BONUS_ROW, 20);
            const int spritesBefore = VornManagerOpenGL::instance.sprites.SizeGet();
            cube->Collide();
            Table<VornSprite*>& sprites = VornManagerOpenGL::instance.sprites;
            EXPECT_EQ(sprites.SizeGet(), spritesBefore + 1);
            // New sprites join at the end of the table, so after a growth of exactly one the last
            // entry is the drop.
            VornSprite* drop = sprites[sprites.SizeGet() - 1];
            drawn.insert(drop->templateNumber);
            SpritePlace::Release(drop);
        }
        return drawn;
    }
    // An enemy of the level's kind on a flat cell.
    VornSprite* EnemySpawn()
    {
        game.level.enemyFrequency = 0;
        // The limit is one above the present number, so the update can add one enemy and no more:
        // with one on the board it becomes 2.
        game.level.maxEnemies = static_cast<int>(game.enemies.size()) + 1;
        game.UpdateEnemies(1);
        game.level.maxEnemies = 0; // no more of its own
        return game.enemies.empty() ? nullptr : game.enemies.back();
    }
    // The bonus laid on the paddle: the next chunk collects it.
    VornSprite* BonusOnPaddle(int number) { return MainGame::SpriteSpawn(number, player.PositionGet()); }
};

TEST_F(BonusTest, TheDrawLeavesOutTheMultiBallsTheBoardCannotTake)
{
    Play();
    game.BALL_MAX_COUNT = 10;
    // The set is sorted, so its first entry is the lowest number drawn. With one ball, nine more
    // make 10, which just fits the maximum, so the nine-ball bonus may appear.
    EXPECT_EQ(*DropsDraw(400).begin(), MainGame::BONUS_NINE_BALLS) << "one ball: any bonus";
    game.BallAdd(false)->Launch();
    // A bonus not yet collected counts with the balls it would bring: 2 balls and this one make 5.
    // No frame runs in this test, so it stays uncollected.
    VornSprite* waiting =
        MainGame::SpriteSpawn(MainGame::BONUS_THREE_BALLS, Point3<float>(100.0f, 0.0f, 40.0f));
    ASSERT_EQ(game.BallsOnBoardCount(), 5);
    std::set<int> drawn = DropsDraw(400);
    // From 5, nine more would make 14 and are left out, while three more make 8 and still fit. The
    // lowest number is now the three-ball bonus.
    EXPECT_EQ(*drawn.begin(), MainGame::BONUS_THREE_BALLS) << "n = 5";
    EXPECT_EQ(*drawn.rbegin(), MainGame::BONUS_POINTS_10000);
    MainGame::SpriteSpawn(MainGame::BONUS_THREE_BALLS, Point3<float>(140.0f, 0.0f, 40.0f));
    ASSERT_EQ(game.BallsOnBoardCount(), 8);
    drawn = DropsDraw(400);
    // From 8, three more would make 11, over the maximum of 10, so the lowest number left is the
    // bad-balls bonus.
    EXPECT_EQ(*drawn.begin(), MainGame::BONUS_BAD_BALLS) << "n = 8";
    EXPECT_EQ(*drawn.rbegin(), MainGame::BONUS_POINTS_10000);
    SpritePlace::Release(waiting);
}

TEST_F(BonusTest, EachBonusTakesEffectWhenThePaddleTouchesIt)
{
    struct Case
    {
        int number;
        // The check runs after the frame and reads the game through this, so it sees the state the
        // bonus left. The expected values build on a fresh game: 1 ball becomes 10 or 4, and 3
        // lives become 4.
        std::function<bool()> check;
        const char* what;
    } cases[] = {
        {MainGame::BONUS_NINE_BALLS, [this]() { return game.balls.size() == 10u; }, "nine balls more"},
        {MainGame::BONUS_THREE_BALLS, [this]() { return game.balls.size() == 4u; }, "three balls more"},
        {MainGame::BONUS_BAD_BALLS, [this]() { return game.balls.front()->disabled; }, "bad balls"},
        {MainGame::BONUS_EXTRA_LIFE,
         [this]() { return player.lives == 4 && Playing(MainGame::SOUND_EXTRA_LIFE) == 1; }, "a life"},
        {MainGame::BONUS_FREEZE, [this]() { return game.state == MainGame::STATE_FREEZE; }, "freeze"},
        {MainGame::BONUS_GHOST, [this]() { return player.ghost != nullptr; }, "ghost"},
        {MainGame::BONUS_GUN, [this]() { return player.state == Player::PLAYER_GUN; }, "gun"},
        {MainGame::BONUS_HELPER, [this]() { return player.helper != nullptr; }, "helper"},
        {MainGame::BONUS_GLUE, [this]() { return player.state == Player::PLAYER_GLUE; }, "glue"},
        {MainGame::BONUS_BARRAGE,
         [this]() { return SpritesCount(MainGame::NUMBER_BULLET) == game.level.levelWidth; },
         "a bullet from every column"},
        {MainGame::BONUS_SPEED_UP, [this]() { return game.state == MainGame::STATE_SPEED; }, "speed"},
        {MainGame::BONUS_ZOOM, [this]() { return game.state == MainGame::STATE_ZOOM; }, "zoom"},
        {MainGame::BONUS_POINTS_1000, [this]() { return player.rolling.score == 1000; }, "1000"},
        {MainGame::BONUS_POINTS_2500, [this]() { return player.rolling.score == 2500; }, "2500"},
        {MainGame::BONUS_POINTS_10000, [this]() { return player.rolling.score == 10000; }, "10000"},
    };
    // Each case gets its own game, since states, lives, balls and score would otherwise carry over
    // to the next one.
    for (const Case& c : cases)
    {
        Play();
        const int effectsBefore = VornManagerOpenGL::instance.particleEffects.SizeGet();
        VornSprite* bonus = BonusOnPaddle(c.number);
        Frame(5);
        // The pointer is read after the frame that collected the bonus: the sprite is only marked
        // for removal by then and must still exist.
        EXPECT_TRUE(bonus->removeRequested) << c.what;
        EXPECT_EQ(Playing(MainGame::SOUND_BONUS), 1) << c.what;
        EXPECT_GT(VornManagerOpenGL::instance.particleEffects.SizeGet(), effectsBefore) << c.what;
        EXPECT_TRUE(c.check()) << c.what;
        GameStop();
    }
}

TEST_F(BonusTest, TheZapKillsTheLastEnemyAndOnlySoundsWithoutOne)
{
    Play();
    BonusOnPaddle(MainGame::BONUS_ZAP);
    Frame(5);
    // Without an enemy the zap is still collected and sounds, but it may neither score nor fail on
    // the empty list.
    EXPECT_EQ(player.rolling.score, 0);
    EXPECT_EQ(Playing(MainGame::SOUND_BONUS), 1);
    VornSprite* first = EnemySpawn();
    VornSprite* last = EnemySpawn();
    ASSERT_EQ(game.enemies.size(), 2u);
    const int booms = SpritesCount(MainGame::NUMBER_BOOM);
    BonusOnPaddle(MainGame::BONUS_ZAP);
    Frame(5);
    EXPECT_EQ(player.rolling.score, 100);
    EXPECT_TRUE(last->removeRequested);
    // The killed enemy leaves the game's list in the same frame, while its sprite is only marked
    // for removal. The one that stays must be the older one.
    ASSERT_EQ(game.enemies.size(), 1u);
    EXPECT_EQ(game.enemies[0], first);
    EXPECT_EQ(SpritesCount(MainGame::NUMBER_BOOM), booms + 1);
}

TEST_F(BonusTest, DuringAFreezeBulletsBreakBlocksButTheBoardIsWonOnlyAfter)
{
    Play();
    // This leaves one breakable block on the whole board, so breaking it is what would win the
    // level.
    Cube* last = BoardLeave(BONUS_COLUMN, BONUS_ROW, 20);
    const Point3<float> ball = SpritePlace::PositionGet(game.balls.front()->sprite);
    game.StateSet(MainGame::STATE_FREEZE);
    game.FireBullets();
    ASSERT_TRUE(Until([last]() { return last->kind == QuenlowLevelData::KIND_FLOOR; }, 400, 16));
    // The block has to fall before the freeze runs out; only then does this show that an empty
    // board does not end the level while frozen.
    EXPECT_EQ(game.state, MainGame::STATE_FREEZE) << "no win test while frozen";
    EXPECT_EQ(player.rolling.score, 0) << "blocks and bullets score nothing";
    ASSERT_TRUE(Until([this]() { return game.state != MainGame::STATE_FREEZE; }, 1000, 16));
    // The win is found by a frame after the freeze, so one more is run before the state is
    // checked.
    Frame(5);
    EXPECT_EQ(game.state, MainGame::STATE_LEVEL_WON);
    EXPECT_EQ(SpritePlace::PositionGet(game.balls.front()->sprite).x, ball.x) << "the held ball never moved";
}

TEST_F(BonusTest, EnemiesTurnAtTheBallAreasEdgesAndKeepIntegerSpeeds)
{
    Play();
    game.level.enemySpeed = 19; // 1.9 units per second: truncation never gives 2
    // The speeds are drawn at random, so one enemy would prove little. At 1.9 cut to an integer,
    // each component can be only -1, 0 or 1.
    for (int i = 0; i < 40; i++)
    {
        VornSprite* enemy = EnemySpawn();
        ASSERT_NE(enemy, nullptr);
        EXPECT_LE(std::abs(enemy->skills[0]), 1) << i;
        EXPECT_LE(std::abs(enemy->skills[1]), 1) << i;
        SpritePlace::Release(enemy);
        // Release deals with the sprite, but the game's list still holds its pointer, so the entry
        // must go too before the next spawn.
        game.enemies.pop_back();
    }
    VornSprite* enemy = EnemySpawn();
    const Box3<float>& A = game.ballArea;
    const Point3<float> edge(A.x + A.width - 0.5f, 0.0f, A.z + A.depth / 2.0f);
    SpritePlace::PositionSet(enemy, edge);
    // At 30 units per second, 100 ms would carry the enemy 3 units, though only 0.5 is left to the
    // edge. It must stop on the edge and have its speed reversed.
    enemy->skills[0] = 30;
    enemy->skills[1] = 0;
    game.level.maxEnemies = 0;
    game.UpdateEnemies(100);
    EXPECT_EQ(SpritePlace::PositionGet(enemy).x, A.x + A.width) << "it stays on the edge";
    EXPECT_EQ(enemy->skills[0], -30) << "and turns";
    game.UpdateEnemies(100);
    // The next 100 ms at -30 bring it exactly 3 units back inside.
    EXPECT_EQ(SpritePlace::PositionGet(enemy).x, A.x + A.width - 3.0f);
}

TEST_F(BonusTest, AGoodBallKillsAnEnemyAndABadOneBouncesOff)
{
    for (bool bad : {false, true})
    {
        Play();
        VornSprite* enemy = EnemySpawn();
        ASSERT_NE(enemy, nullptr);
        // The enemy must stand still so that its box, measured next, is still right when the ball
        // arrives.
        enemy->skills[0] = enemy->skills[1] = 0;
        const Box3<float> box = enemy->CollisionBoxWorldGet();
        Ball* ball =
            BallSet(Point3<float>(box.x + box.width / 2.0f, Ball::ALTITUDE, box.z + box.depth + 5.0f),
                    Point3<float>(0.0f, 0.0f, -100.0f));
        ball->DisabledSet(bad);
        ball->Update(5);
        // The bounce is the same for both kinds of ball; only the kill and its 100 points depend
        // on the ball being good.
        EXPECT_GT(ball->velocity.z, 0.0f) << "the near face sends it back, bad " << bad;
        EXPECT_EQ(enemy->removeRequested, !bad);
        EXPECT_EQ(player.rolling.score, bad ? 0 : 100);
        GameStop();
    }
}

TEST_F(BonusTest, TheGhostSnapsToThePaddleAndSendsBallsBack)
{
    Play();
    player.GhostSpawn();
    PlayerGhost* ghost = player.ghost;
    player.GhostSpawn();
    EXPECT_EQ(player.ghost, ghost) << "a second ghost changes nothing";
    // The paddle is first driven away so that the ghost has a distance to make up; then the keys
    // are released and the test waits for the ghost to come to rest.
    Frames(30, 16, {KEY_RIGHT});
    Frames(20);
    ASSERT_TRUE(Until([&]() { return ghost->velocity.x == 0.0f; }, 400, 16));
    const Point3<float> at = SpritePlace::PositionGet(ghost->sprite);
    // Exact equality is meant: the ghost finishes on the paddle's x, not merely near it.
    EXPECT_EQ(at.x, player.PositionGet().x);
    // In z the ghost keeps its offset from the paddle's starting place, not from where the paddle
    // is now.
    EXPECT_EQ(at.z, game.paddleStart.z + game.PLAYER_GHOST_OFFSET.z);
    Ball* ball = BallSet(at + Point3<float>(0.0f, Ball::ALTITUDE, 1.0f), Point3<float>(0.0f, 0.0f, 100.0f));
    // The ghost's own Update is called, not the ball's, so the bounce has to come from the ghost's
    // side.
    ghost->Update(5);
    EXPECT_LT(ball->velocity.z, 0.0f);
}

TEST_F(BonusTest, TheHelperTurnsAtTheBounds)
{
    Play();
    player.HelperSpawn();
    PlayerHelper* helper = player.helper;
    const float speed = game.PLAYER_HELPER_VELOCITY;
    EXPECT_EQ(helper->velocity.x, speed);
    const float right = player.bounds.x + player.bounds.width;
    const Box3<float> box = helper->sprite->CollisionBoxWorldGet();
    // This is the distance from the sprite's position to the left edge of its box; the rest of the
    // width lies to the right. The two need not be equal, so each bound uses its own part.
    const float halfWidth = SpritePlace::PositionGet(helper->sprite).x - box.x;
    // The right edge of the box is set 0.1 short of the bound. With a box 40 wide and the position
    // 20 from its left, x would be right - 20.1, and the next step reaches the bound.
    SpritePlace::PositionSet(helper->sprite, Point3<float>(right - (box.width - halfWidth) - 0.1f, 0.0f,
                                                           SpritePlace::PositionGet(helper->sprite).z));
    helper->Update(5);
    EXPECT_EQ(helper->velocity.x, -speed);
    SpritePlace::PositionSet(helper->sprite, Point3<float>(player.bounds.x + halfWidth + 0.1f, 0.0f,
                                                           SpritePlace::PositionGet(helper->sprite).z));
    helper->Update(5);
    EXPECT_EQ(helper->velocity.x, speed);
    // Both leave with the paddle at a reset.
    game.LevelReset();
    EXPECT_EQ(player.helper, nullptr);
}
} // namespace
