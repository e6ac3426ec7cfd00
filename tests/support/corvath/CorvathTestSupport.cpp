/*
 * Brings the game screen into lasting play for a test and undoes it afterwards. Reaching play puts
 * an enemy owned by the fixture into the screen's table and then waits for the playing state;
 * tear-down runs in the reverse order of set-up.
 */
#include "CorvathTestSupport.h"

#include "AwaitedTestSupport.h"
#include "AnimatedBackgroundManager.h"
#include "GUI/GUIManager.h"
#include "GUI/SpriteWidget.h"
#include "GUI/WidgetChildSprite.h"
#include "GameStateManager.h"
#include "MainMenu.h"
#include "SpriteAnimation.h"
#include "Vorn/VornSprite.h"

#include <algorithm>

namespace Velmora
{
namespace TestSupport
{
void CorvathFixture::SetUp()
{
    GameFixture::SetUp();
    AnimatedBackgroundManager::instance.Init();
}

void CorvathFixture::TearDown()
{
    // The table holds a plain pointer to a fixture member, which must not outlive the fixture.
    HoldRelease();
    GameStop();
    AwaitedListRelease();
    AnimatedBackgroundManager::instance.Deinit();
    GameFixture::TearDown();
}

void CorvathFixture::GameStart(unsigned seed, bool overMenu)
{
    ScreenStart(&game, seed, overMenu);
}

void CorvathFixture::PlayReach(bool keepFormation)
{
    if (!keepFormation)
    {
        FormationClear();
    }
    hold.PlaceSet(MainGame::OUT_OF_PLAY_POSITION);
    if (std::find(game.enemies.begin(), game.enemies.end(), &hold) == game.enemies.end())
    {
        hold.dead = false;
        game.enemies.push_back(&hold);
    }
    ASSERT_TRUE(Until([this]() { return game.state == MainGame::STATE_PLAYING; }))
        << "the fly-in never ended";
}

void CorvathFixture::FormationClear()
{
    for (Enemy* enemy : game.enemies)
    {
        if (enemy != &hold)
        {
            enemy->RemoveFromPlaySet();
        }
    }
}

void CorvathFixture::HoldRelease()
{
    auto found = std::find(game.enemies.begin(), game.enemies.end(), &hold);
    if (found != game.enemies.end())
    {
        game.enemies.erase(found);
    }
}

std::string CorvathFixture::ShipAnimationGet() const
{
    VornSprite* sprite = player.sprite;
    // A std::string must not be built from a null name.
    return sprite && sprite->animation && sprite->animation->name ? sprite->animation->name : "";
}
} // namespace TestSupport
} // namespace Velmora
