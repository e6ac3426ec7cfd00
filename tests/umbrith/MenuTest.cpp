// The frame forms Umbrith selects, on its real data: the main menu plays "Music/MainMenu" from its
// start and again whenever it has stopped, with the loaded "Sounds/MenuChange" as its press sound
// and no background.
#include "FileManager.h"
#include "GUI/GUIManager.h"
#include "MainMenu.h"
#include "Sound.h"
#include "SoundManagerOpenAL.h"
#include "UmbrithTestSupport.h"

#include <string>

using namespace Velmora;
using namespace Velmora::TestSupport;

namespace
{
class MenuTest : public UmbrithFixture
{
};

TEST_F(MenuTest, TheMenuPlaysItsTuneAndStartsItAgainWhenItStops)
{
    SoundManagerOpenAL& sound = SoundManagerOpenAL::instance;
    ASSERT_TRUE(sound.InitializedCheck());
    Sound* change = sound.Get("Sounds/MenuChange", theFiles);
    ASSERT_NE(change, nullptr) << "the loading list holds it";
    ScreenStart(&MainMenu::instance, 3);
    EXPECT_EQ(GUIManager::instance.root->pressSound, change);
    EXPECT_FALSE(MainMenu::instance.playClicked);
    EXPECT_FALSE(MainMenu::instance.exitClicked);
    EXPECT_FALSE(sound.musicSource.StoppedCheck()) << "the tune starts with the menu";
    EXPECT_EQ(MusicNameGet(), "Music/MainMenu");
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(MusicStop());
        Frame();
        EXPECT_FALSE(sound.musicSource.StoppedCheck()) << "started again, round " << i;
        EXPECT_EQ(MusicNameGet(), "Music/MainMenu");
    }
}
} // namespace
