// The frame forms Corvath selects, on its real data: the loading screen seeds the generator and
// sets the loaded flag only when it is left after a complete load; the main menu keeps its
// animated background behind the set-up screen and removes it for play.
#include "AnimatedBackgroundManager.h"
#include "CorvathTestSupport.h"
#include "GameStateManager.h"
#include "LoadingScreen.h"
#include "MainMenu.h"
#include "MainUpdate.h"
#include "QuibMath.h"
#include "SetupMenu.h"

#include <chrono>
#include <cstring>
#include <thread>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class FrameFormsTest : public CorvathFixture
{
protected:
    static bool Current(GameState* screen) { return GameStateManager::instance.StateCurrentGet() == screen; }
    // A null path, which is how a removed background shows, becomes "(none)", so the tests can
    // compare strings and never build one from a null pointer.
    static std::string BackgroundGet()
    {
        const char* path = AnimatedBackgroundManager::instance.path;
        return path ? path : "(none)";
    }
};

TEST_F(FrameFormsTest, TheLoadedFlagIsSetWhenACompleteLoadIsLeft)
{
    MainUpdate& application = MainUpdate::instance;
    application.LoadingListStart();
    ASSERT_FALSE(application.loadingResourcesLoaded);
    ScreenStart(&LoadingScreen::instance, 1);
    // The set-up menu waits under the loading screen, so leaving the loading screen makes it
    // current. The second wait below depends on this.
    GameStateManager::instance.InsertBelow(&LoadingScreen::instance, &SetupMenu::instance);
    LoaderIterative& loader = LoadingScreen::instance.loader;
    ASSERT_TRUE(Until([&loader]() { return loader.FinishedCheck(); }));
    // The first wait stops as soon as the loader has finished, while the screen has not yet been
    // left, so a flag set by loading alone would show up here.
    EXPECT_FALSE(application.loadingResourcesLoaded) << "the screen's update never sets it";
    ASSERT_TRUE(Until([]() { return Current(&SetupMenu::instance); }));
    EXPECT_TRUE(application.loadingResourcesLoaded);
    application.LoadingResourcesUnload();
}

TEST_F(FrameFormsTest, ACancelledLoadLeavesTheFlagClear)
{
    MainUpdate& application = MainUpdate::instance;
    application.LoadingListStart();
    ScreenStart(&LoadingScreen::instance, 1);
    // The load must still be running at this point; otherwise GameStop would leave a complete load
    // and the test would say nothing about a cancelled one.
    ASSERT_FALSE(LoadingScreen::instance.loader.FinishedCheck());
    GameStop();
    EXPECT_FALSE(application.loadingResourcesLoaded);
}

TEST_F(FrameFormsTest, TheLoadingScreenSeedsFromTheClock)
{
    unsigned first[2];
    for (unsigned& draw : first)
    {
        // Both seeds go back to 1 in each pass, so the two draws would be equal if OnGUILayerInit
        // did not seed the generator again.
        QuibMath::Seed1 = QuibMath::Seed2 = 1;
        LoadingScreen::instance.OnGUILayerInit(nullptr);
        draw = QuibMath::Random();
        // The pause lets a clock that counts milliseconds move on before the second pass.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    EXPECT_NE(first[0], first[1]);
}

TEST_F(FrameFormsTest, TheBackgroundStaysBehindSetupAndGoesForPlay)
{
    ScreenStart(&MainMenu::instance, 1);
    EXPECT_EQ(BackgroundGet(), "AnimatedBackgrounds/BG");
    MainMenu::OnSetupClick(nullptr, nullptr);
    ASSERT_TRUE(Until([]() { return Current(&SetupMenu::instance); }));
    EXPECT_EQ(BackgroundGet(), "AnimatedBackgrounds/BG");
    SetupMenu::OnBackClick(nullptr, nullptr);
    ASSERT_TRUE(Until([]() { return Current(&MainMenu::instance); }));
    EXPECT_EQ(BackgroundGet(), "AnimatedBackgrounds/BG");
    // Play is chosen only after the return from set-up, so the background has survived a change in
    // both directions before it must go.
    MainMenu::OnPlayClick(nullptr, nullptr);
    ASSERT_TRUE(Until([this]() { return Current(&game); }));
    EXPECT_EQ(BackgroundGet(), "(none)");
}
} // namespace
