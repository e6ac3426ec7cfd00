// The program "tavelin" from start to quit on its real data (the resource archive), on a private
// X server of its own, driven through xdotool: the loading bar, the main menu, the set-up screen
// (a volume slider dragged, kept in "Settings.json"), the help text scrolled, the game screen left
// through its pause layers, and Quit. Every step waits on what the program's screenshots (F9) show;
// the shots of every screen are kept under the build folder in "artefacts/frame".
#include "File.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "ProgramEndToEnd.h"
#include "WholeNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Rgb;
using TestSupport::Shot;

namespace
{
bool LeafGreen(const Rgb& c)
{
    return c.g > 120 && c.g > c.r + 30 && c.g > c.b + 30;
}
// The panels' deep blue glass.
bool Glass(const Rgb& c)
{
    return c.b > c.r + 20 && c.b > c.g + 10 && c.b < 140;
}
// The interface's orange: the buttons' pills, the sliders' and the scroll bar's thumbs.
bool Orange(const Rgb& c)
{
    return c.r > 200 && c.g > 90 && c.g < 215 && c.b < 110;
}

// The share (0 to 1) of the rectangle's pixels, every second unit, that look so.
double Share(const Shot& s, const Rect& rect, bool (*looks)(const Rgb&))
{
    const double samples = ((rect.width + 1) / 2) * ((rect.height + 1) / 2);
    return s.Find(rect, looks).count / samples;
}

class TavelinProgramTest : public TestSupport::ProgramEndToEndTest
{
protected:
    TavelinProgramTest() : ProgramEndToEndTest("tavelin", "Tavelin") {}
    std::string ArtefactFolderGet() const override { return VELMORA_BIN_DIR "/../artefacts/frame"; }

    // The main menu is up and bright (its fade over): its Play and Exit pills stand in place.
    bool MainMenuCheck(const Shot& s) const
    {
        return TestSupport::PillCheck(s, play) && TestSupport::PillCheck(s, quit) &&
               s.At(play.x + play.width / 16, play.CentreY()).r > 240;
    }
    // A screen of its own is up: its button's pill stands where the main menu has none.
    bool ScreenCheck(const Shot& s, const Rect& button) const
    {
        return TestSupport::PillCheck(s, button) && !TestSupport::PillCheck(s, play);
    }
};

TEST_F(TavelinProgramTest, StartsLoadsShowsEveryMenuScreenKeepsTheVolumeAndQuits)
{
    ProgramStart();
    const Rect setupButton = WidgetRect("MainMenu", "Setup");
    const Rect helpButton = WidgetRect("MainMenu", "Help");
    const Rect music = WidgetRect("Setup", "SetupPanel.MusicVolume");
    const Rect setupBack = WidgetRect("Setup", "Back");
    const Rect helpBack = WidgetRect("Help", "Back");
    const Rect pauseButton = WidgetRect("MainGame", "QuitButton");
    const Rect pauseContinue = WidgetRect("Pause", "MenuPanel.Continue");
    const Rect pauseQuit = WidgetRect("Pause", "MenuPanel.Quit");
    const Rect yes = WidgetRect("ConfirmQuit", "MenuPanel.Yes");
    const Rect no = WidgetRect("ConfirmQuit", "MenuPanel.No");
    ASSERT_FALSE(HasFailure());
    auto menuCheck = [&](const Shot& s) { return MainMenuCheck(s); };

    // The loading screen shows once the fade from black has begun; on a fast run the loading may
    // be over before a screenshot comes back: the shot is kept when it was caught.
    auto loadingCheck = [&](const Shot& s) { return s.At(300, 520).b > 40 && !MainMenuCheck(s); };
    const Shot loading =
        Await([&](const Shot& s) { return loadingCheck(s) || MainMenuCheck(s); }, "the loading screen");
    if (loadingCheck(loading))
    {
        Keep(loading, "1-Loading");
    }
    const Shot menu = AwaitStill(play, menuCheck, "the main menu");
    Keep(menu, "2-MainMenu");
    ASSERT_FALSE(HasFailure());
    // The game's own face: its drawn title, leaf-green letters in a golden rim, above the panel,
    // and its garden along the bottom of the backdrop.
    const Rect title{230, 20, 560, 100};
    EXPECT_GT(Share(menu, title, LeafGreen), 0.1);
    EXPECT_GT(Share(menu, title, [](const Rgb& c) { return c.r > 220 && c.g > 170 && c.b < 110; }), 0.02);
    EXPECT_GT(Share(menu, {0, 700, 180, 68}, LeafGreen), 0.08);

    // Set-up: the music slider's thumb (at the default 70) dragged to 20, where it is then seen.
    auto setupCheck = [&](const Shot& s) { return ScreenCheck(s, setupBack); };
    ClickAwait(setupButton, setupCheck, "the set-up screen");
    AwaitStill(music, setupCheck, "the set-up screen at rest");
    ASSERT_FALSE(HasFailure());
    const TestSupport::Look thumb{{music.x - 16, music.y - 8, music.width + 32, music.height + 16}, Orange};
    const int twenty = music.x + music.width / 5;
    const Shot setup = DragAwait(
        thumb, twenty, music.CentreY(),
        [&](const Shot& s)
        {
            const TestSupport::Spot at = thumb.Find(s);
            return setupCheck(s) && at.count && std::abs(at.x - twenty) < 16.0;
        },
        "the music slider's thumb at 20");
    Keep(setup, "3-Setup");
    ASSERT_FALSE(HasFailure());
    // Back stands on the panel's glass, which goes on below it.
    EXPECT_TRUE(Glass(setup.At(setupBack.CentreX(), setupBack.y + setupBack.height + 9)));
    ClickAwait(setupBack, menuCheck, "the main menu after set-up");
    ASSERT_FALSE(HasFailure());
    const std::string settings = TestSupport::FileRead(saveFolder + "Settings.json");
    TestSupport::MemoryFileManager files;
    files.files["Settings.json"] = settings;
    JSONParser parser;
    JSONValue* document = parser.Load("Settings", &files, HEAP_DEFAULT, HEAP_TEMP);
    ASSERT_NE(document, nullptr) << settings;
    const int volume = WholeNumber::IntRead(document->Get("MusicVolume"), "MusicVolume");
    EXPECT_GE(volume, 10) << settings;
    EXPECT_LE(volume, 30) << settings;
    EXPECT_EQ(WholeNumber::IntRead(document->Get("SFXVolume"), nullptr), 80) << settings;
    document->Deinit();
    delete document;

    // Help: the text scrolled by its scroll bar's thumb, dragged 200 units down the groove.
    auto helpCheck = [&](const Shot& s) { return ScreenCheck(s, helpBack); };
    ClickAwait(helpButton, helpCheck, "the help screen");
    const Rect text{140, 140, 680, 460};
    const Shot before = AwaitStill(text, helpCheck, "the help screen at rest");
    Keep(before, "4-Help");
    ASSERT_FALSE(HasFailure());
    // The scroll groove's light edge runs down the whole bar, to its bottom at 624 (the thumb
    // stands at the top).
    for (int y : {300, 480, 610})
    {
        EXPECT_GT(Share(before, {858, y, 4, 4}, [](const Rgb& c) { return c.b > 170; }), 0.2) << y;
    }
    const TestSupport::Look scrollThumb{{850, 120, 32, 510}, Orange};
    const TestSupport::Spot top = scrollThumb.Find(before);
    ASSERT_GT(top.count, 0) << "no scroll bar thumb in " << before.path;
    const Shot after = DragAwait(
        scrollThumb, static_cast<int>(top.x), static_cast<int>(top.y) + 200,
        [&](const Shot& s) { return helpCheck(s) && s.ChangedShare(before, text, 4, 60) > 0.01; },
        "the help text moved");
    Keep(after, "5-HelpScrolled");
    ASSERT_FALSE(HasFailure());
    ClickAwait(helpBack, menuCheck, "the main menu after help");
    ASSERT_FALSE(HasFailure());

    // Play: the camera flies in over the board; the Pause button, then Quit and Yes lead back.
    auto gameCheck = [&](const Shot& s) { return ScreenCheck(s, pauseButton); };
    Keep(ClickAwait(play, gameCheck, "the game screen"), "6-Game");
    ASSERT_FALSE(HasFailure());
    // The pause layer's Continue and Quit pills. The GUI takes no click while the fly-in's fade
    // runs: the Pause pill (which only asks for the pause) is clicked again until the layer shows.
    auto pauseCheck = [&](const Shot& s)
    { return TestSupport::PillCheck(s, pauseContinue) && TestSupport::PillCheck(s, pauseQuit); };
    Keep(Await(
             [&](const Shot& s)
             {
                 if (pauseCheck(s))
                 {
                     return true;
                 }
                 Click(pauseButton.CentreX(), pauseButton.CentreY());
                 return false;
             },
             "the pause layer"),
         "7-Pause");
    AwaitStill(pauseQuit, pauseCheck, "the pause layer at rest");
    ASSERT_FALSE(HasFailure());
    auto confirmCheck = [&](const Shot& s)
    { return TestSupport::PillCheck(s, yes) && TestSupport::PillCheck(s, no); };
    ClickAwait(pauseQuit, confirmCheck, "the quit confirmation");
    Keep(AwaitStill(yes, confirmCheck, "the quit confirmation at rest"), "8-ConfirmQuit");
    ASSERT_FALSE(HasFailure());
    ClickAwait(yes, menuCheck, "the main menu after the game");
    AwaitStill(play, menuCheck, "the main menu at rest");
    ASSERT_FALSE(HasFailure());

    // Quit: a clean shut-down with nothing logged.
    EXPECT_EQ(QuitClickAwait(), 0) << Output();
    EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "");
}
} // namespace
