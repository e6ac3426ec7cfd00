// The frame forms Quenlow selects, on its real data: the cursor is visible from the start, the
// main menu plays "Music/Music6" from its start and again whenever it has stopped, with the
// loaded "Sounds/MenuChange" as its press sound.
#include "CursorSimple.h"
#include "FileManager.h"
#include "GUI/GUIManager.h"
#include "MainMenu.h"
#include "QuenlowTestSupport.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"

#include <chrono>
#include <thread>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class MenuTest : public QuenlowFixture
{
};

TEST_F(MenuTest, TheCursorIsVisibleFromTheStart)
{
    CursorSimple cursor;
    cursor.Init("Sprites/Cursor");
    EXPECT_TRUE(cursor.visible);
    cursor.Deinit();
}

TEST_F(MenuTest, TheMenuPlaysItsTuneAndStartsItAgainWhenItStops)
{
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    ASSERT_TRUE(sound.InitializedCheck());
    Sound* change = sound.Get("Sounds/MenuChange", theFiles);
    ASSERT_NE(change, nullptr) << "the loading list holds it";
    ScreenStart(&MainMenu::instance, 3);
    EXPECT_EQ(GUIManager::instance.root->pressSound, change);
    EXPECT_FALSE(sound.musicSource.StoppedCheck()) << "the tune starts with the menu";
    EXPECT_EQ(MusicNameGet(), "Music/Music6");
    for (int i = 0; i < 3; ++i)
    {
        sound.musicSource.Stop();
        for (int wait = 0; wait < 200 && !sound.musicSource.StoppedCheck(); ++wait)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(sound.musicSource.StoppedCheck());
        Frame();
        EXPECT_FALSE(sound.musicSource.StoppedCheck()) << "started again, round " << i;
        EXPECT_EQ(MusicNameGet(), "Music/Music6");
    }
}
} // namespace
