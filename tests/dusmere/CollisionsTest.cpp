// Dusmere's contact passes on the real data: sprites by their template Number (harmless,
// deadly, deadly unless riding), one life per slice however many deadly contacts, and the
// first level's way straight up from the start, free of danger.
#include "DusmereTestSupport.h"
#include "SpritePlace.h"
#include "Vorn/VornManagerOpenGL.h"
#include "Vorn/VornSprite.h"

#include <vector>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class CollisionsTest : public DusmereFixture
{
protected:
    // A sprite of the template Number standing on the hero.
    VornSprite* SpriteOnHero(int number)
    {
        VornSprite* sprite = SpritePlace::Create(number);
        SpritePlace::PositionSet(sprite, SpritePlace::PositionGet(player.sprite));
        return sprite;
    }
};

TEST_F(CollisionsTest, ContactsActByTheSpritesNumber)
{
    struct Case
    {
        int number;
        bool riding;
        bool dies;
    } cases[] = {
        {80, false, false}, {84, false, false}, {85, false, true}, {89, false, true},  {102, false, true},
        {113, false, true}, {107, true, false}, {86, true, true},  {95, false, false}, {82, false, false},
    };
    GameStart(31);
    PlayReach();
    // Any non-null rhino stands for riding here; none is touched while it is set.
    Player* standIn = &player;
    for (const Case& c : cases)
    {
        VornSprite* sprite = SpriteOnHero(c.number);
        player.rhino = c.riding ? reinterpret_cast<Rhino*>(standIn) : nullptr;
        game.ProcessCollisions();
        player.rhino = nullptr;
        EXPECT_EQ(game.state == MainGame::STATE_DEATH_FLY_OUT, c.dies)
            << c.number << (c.riding ? " riding" : "");
        SpritePlace::Release(sprite);
        game.StateSet(MainGame::STATE_PLAYING);
        player.LivesSet(3);
    }
}

TEST_F(CollisionsTest, TwoDeadlyContactsInOneSliceCostOneLife)
{
    GameStart(31);
    PlayReach();
    SpriteOnHero(85);
    SpriteOnHero(88);
    game.ProcessCollisions();
    game.ProcessCurrentCube();
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(game.state, MainGame::STATE_DEATH_FLY_OUT);
}

TEST_F(CollisionsTest, WalkingStraightUpFromTheFirstStartMeetsNoDanger)
{
    GameStart(37);
    PlayReach();
    for (int i = 0; i < 600 && game.state == MainGame::STATE_PLAYING; ++i)
    {
        Frame(16, {KEY_UP});
    }
    EXPECT_EQ(game.state, MainGame::STATE_PLAYING);
    EXPECT_EQ(player.lives, 3);
}
} // namespace
