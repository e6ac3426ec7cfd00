// The later frame forms as Dusmere selects them, on its built data: the cursor drawn whenever its picture is
// loaded, the main menu's music started by its update and followed by another tune whenever one stops, its
// press sound taken without loading, and the high-score screen starting the menus' background when entered
// without one.
#include "AnimatedBackgroundManager.h"
#include "CursorSimple.h"
#include "DisplayTestSupport.h"
#include "FileManager.h"
#include "GUI/ContainerWidget.h"
#include "GUI/GUIManager.h"
#include "GameStateManager.h"
#include "GameTestSupport.h"
#include "HighScoresScreen.h"
#include "MainGame.h"
#include "MainMenu.h"
#include "MouseManagerManyMouse.h"
#include "Platform/Screen.h"
#include "SoundManagerOpenAL.h"

#include <chrono>
#include <set>
#include <string>
#include <thread>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
// The name of the tune the sound manager was last asked to play.
struct MusicNameReader : SoundManagerCommon
{
    // A member pointer named through the derived class may reach a protected member of the base,
    // and it can then be applied to any SoundManagerCommon. No MusicNameReader is ever created.
    static std::string Get(SoundManagerCommon& sound) { return sound.*(&MusicNameReader::musicName); }
};

class LaterFormsTest : public GameFixture
{
protected:
    LaterFormsTest() : GameFixture("dusmere") {}
    void SetUp() override
    {
        GameFixture::SetUp();
        // The manager is set up after the base fixture and taken down before it; the game is
        // stopped ahead of both.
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
        // The path is null when no background runs, and a std::string must not be built from a
        // null pointer.
        const char* path = AnimatedBackgroundManager::instance.path;
        return path ? path : "(none)";
    }
    // Waits (bounded) until the music stream has stopped.
    static bool MusicStopWait()
    {
        SoundStreamSource& music = SoundManagerOpenAL::instance.musicSource;
        // The stream may need a moment to stop, so it is polled every 5 ms, 200 times at most,
        // which is about a second. The result tells whether it stopped in time.
        music.Stop();
        for (int i = 0; i < 200 && !music.StoppedCheck(); ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return music.StoppedCheck();
    }
};

TEST_F(LaterFormsTest, TheCursorIsDrawnWhileNotVisible)
{
    CursorSimple cursor;
    cursor.Init("Sprites/Cursor");
    ASSERT_NE(cursor.image, nullptr);
    ASSERT_FALSE(cursor.visible) << "the start-up's cursor form leaves the flag unset";
    MouseManagerManyMouse::mouse.position = Point2<int>(200, 150);
    Screen::instance.PreDraw();
    // Both pictures are read inside the same PreDraw and PostDraw pair with nothing but the cursor
    // drawn between them, so every difference is the cursor's.
    const Picture before = FrameRead();
    cursor.Draw();
    const Picture after = FrameRead();
    Screen::instance.PostDraw();
    EXPECT_GT(PixelsDifferentCount(before, after, 16), 20);
    cursor.Deinit();
}

TEST_F(LaterFormsTest, TheMenuStartsATuneInItsFirstUpdateAndAnotherWhenOneStops)
{
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    ASSERT_TRUE(sound.InitializedCheck());
    ScreenStart(&MainMenu::instance, 3);
    EXPECT_TRUE(sound.musicSource.StoppedCheck()) << "no music from the menu's start";
    // The two pointers mark the beginning and end of the game's array of tunes.
    const std::set<std::string> tunes(MainGame::MUSIC_PATHS, MainGame::MUSIC_PATHS + MainGame::MUSIC_COUNT);
    std::set<std::string> played;
    // In each round the first frame finds the music stopped and must start a tune, and the second
    // must leave it alone. Stopping it then prepares the next round.
    for (int i = 0; i < 16; ++i)
    {
        Frame();
        ASSERT_FALSE(sound.musicSource.StoppedCheck()) << "update " << i;
        const std::string name = MusicNameReader::Get(sound);
        EXPECT_EQ(tunes.count(name), 1u) << name;
        played.insert(name);
        Frame();
        EXPECT_EQ(MusicNameReader::Get(sound), name) << "a playing tune is kept";
        ASSERT_TRUE(MusicStopWait());
    }
    // Sixteen rounds with one and the same tune would mean that no draw takes place.
    EXPECT_GT(played.size(), 1u) << "the tune is drawn at random";
}

TEST_F(LaterFormsTest, TheMenuTakesTheLoadedPressSoundAndTheBackground)
{
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    // Fetched before the menu starts, so the equal pointers below show that the menu uses the
    // sound already loaded.
    Sound* change = sound.Get("Sounds/MenuChange", theFiles);
    ASSERT_NE(change, nullptr) << "the loading list holds it";
    ScreenStart(&MainMenu::instance, 1);
    EXPECT_EQ(GUIManager::instance.root->pressSound, change);
    EXPECT_EQ(BackgroundGet(), "AnimatedBackgrounds/BG");
    EXPECT_FALSE(MainMenu::instance.playClicked);
    EXPECT_FALSE(MainMenu::instance.exitClicked);
}

TEST_F(LaterFormsTest, TheHighScoreScreenEnteredFromAGameStartsTheBackground)
{
    // The fixture's Init sets no path. Without this check a background left running could pass for
    // one started by the screen.
    ASSERT_EQ(BackgroundGet(), "(none)") << "a finished game leaves none";
    HighScoresScreen::instance.newScore = 0;
    ScreenStart(&HighScoresScreen::instance, 1);
    EXPECT_EQ(BackgroundGet(), "AnimatedBackgrounds/BG");
    EXPECT_NE(GUIManager::instance.WidgetGetByPath("HighScores.MenuPanel.HighScoreTable"), nullptr)
        << "then the base screen's start";
}
} // namespace
