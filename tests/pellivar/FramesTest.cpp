// Pellivar's own frame forms on its built data: the main menu takes the loaded press sound and the
// animated background "AnimatedBackgrounds/Background"; the high-score screen entered from a game
// sets that background too, before a new score is compared.
#include "AnimatedBackgroundManager.h"
#include "FileManager.h"
#include "GUI/ContainerWidget.h"
#include "GUI/GUIManager.h"
#include "GameTestSupport.h"
#include "HighScoresScreen.h"
#include "MainMenu.h"
#include "SoundManagerOpenAL.h"

#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class FramesTest : public GameFixture
{
protected:
    FramesTest() : GameFixture("pellivar") {}
    void SetUp() override
    {
        GameFixture::SetUp();
        AnimatedBackgroundManager::instance.Init();
    }
    void TearDown() override
    {
        GameStop();
        AnimatedBackgroundManager::instance.Deinit();
        GameFixture::TearDown();
    }
    static std::string BackgroundGet()
    {
        const char* path = AnimatedBackgroundManager::instance.path;
        return path ? path : "(none)";
    }
};

TEST_F(FramesTest, TheMenuTakesTheLoadedPressSoundAndTheBackground)
{
    Sound* change = SoundManagerOpenAL::instance.Get("Sounds/MenuChange", theFiles);
    ASSERT_NE(change, nullptr) << "the loading list holds it";
    ScreenStart(&MainMenu::instance, 1);
    EXPECT_EQ(GUIManager::instance.root->pressSound, change);
    EXPECT_EQ(BackgroundGet(), "AnimatedBackgrounds/Background");
}

TEST_F(FramesTest, TheHighScoreScreenEnteredFromAGameSetsTheBackground)
{
    for (double score : {0.0, 1.0e8})
    {
        ASSERT_EQ(BackgroundGet(), "(none)") << "a finished game leaves none";
        HighScoresScreen::instance.newScore = score;
        ScreenStart(&HighScoresScreen::instance, 1);
        EXPECT_EQ(BackgroundGet(), "AnimatedBackgrounds/Background") << score;
        EXPECT_EQ(GUIManager::instance.WidgetGetByPath("NameEnter") != nullptr, score > 0.0) << score;
        GameStop();
        AnimatedBackgroundManager::instance.BackgroundSet(nullptr);
    }
}
} // namespace
