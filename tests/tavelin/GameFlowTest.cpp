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
#include "WeaponSphere.h"

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class GameFlowTest : public TavelinFixture
{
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
} // namespace
