// The program "corvath" on its real data, on a private X server of its own, driven through
// xdotool as a player would: Play in the main menu, some seconds of flying and shooting with
// keys held (a lane change among them), Escape to the pause layer, Quit, Yes in the
// confirmation, back in the main menu, then Quit; and a whole game played until the ship is
// lost for good, the name entry, the high-score table and the name in the saved table. Every
// wait is on something seen in the program's own screenshots (F9), each bounded; the screenshots
// are kept under the build folder in "artefacts/endtoend/corvath".
#include "ProgramEndToEnd.h"

#include <cmath>
#include <functional>

using namespace Velmora;
using TestSupport::Rect;
using TestSupport::Shot;

namespace
{
// The playing screen's lives panel, top centre, where the main menu shows its logotype.
const Rect LIVES_PANEL{410, 10, 200, 60};
// Where the ship shows while it flies level: the camera follows it along the strip and across
// the lanes at the height of the fly-in's end.
const Rect SHIP{470, 355, 90, 35};
// The ship over the night sky there (the sky alone, or the screen fading after a loss, is dark).
const double SHIP_BRIGHTNESS = 80.0;
// The lane maps below the strip, inside their frames (near, middle, far), each as wide as the strip:
// the ship's icon shows in the map of its lane, as far along as the ship is along the strip (which
// wraps round from end to end) and as high as it flies.
const Rect LANE_MAPS[] = {{30, 664, 290, 76}, {365, 664, 290, 76}, {705, 664, 290, 76}};
const double MAP_WIDTH = 300.0;

// Where the ship's icon (a cyan arrow) shows on the lane maps: its lane (-1 when it shows in none)
// and its place in that lane's map.
struct MapPlace
{
    int lane = -1;
    double x = 0.0, y = 0.0;
};

MapPlace ShipOnMap(const Shot& s)
{
    MapPlace place;
    for (int lane = 0; lane < 3 && place.lane < 0; ++lane)
    {
        const TestSupport::Spot spot = s.Find(LANE_MAPS[lane], [](const TestSupport::Rgb& c)
                                              { return c.b > 235 && c.g > 195 && c.r < 185; });
        if (spot.count >= 3)
        {
            place = {lane, spot.x - LANE_MAPS[lane].x, spot.y};
        }
    }
    return place;
}

// How far the ship has gone to the right along the strip from one place to another in the same lane,
// the shorter way round.
double AlongGet(const MapPlace& from, const MapPlace& to)
{
    return std::fmod(to.x - from.x + 1.5 * MAP_WIDTH, MAP_WIDTH) - 0.5 * MAP_WIDTH;
}
// The save folder's high-score table the game-over run starts with: one shot enemy beats its
// last entry.
const char* const SEEDED_SCORES = R"({"HighScores": [
 {"Score": 1000, "Name": "Alder"}, {"Score": 900, "Name": "Birch"}, {"Score": 800, "Name": "Cedar"},
 {"Score": 700, "Name": "Dogwood"}, {"Score": 600, "Name": "Elm"}, {"Score": 500, "Name": "Fir"},
 {"Score": 400, "Name": "Gorse"}, {"Score": 300, "Name": "Holly"}, {"Score": 200, "Name": "Juniper"},
 {"Score": 100, "Name": "Larch"}]})";

using TestSupport::PillCheck;

class CorvathEndToEndTest : public TestSupport::ProgramEndToEndTest
{
protected:
    CorvathEndToEndTest() : ProgramEndToEndTest("corvath", "Corvath") {}
    // The whole game's shots are named from "G" on, the other test's from a digit.
    std::string ShotPrefix() const override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return name.rfind("AGameLost", 0) == 0 ? "G" : "[0-9]-";
    }
};

TEST_F(CorvathEndToEndTest, PlaysWithHeldKeysThenQuitsThroughPauseAndConfirmationToTheMainMenu)
{
    ProgramStart();
    const Rect pauseQuit = WidgetRect("Pause", "MenuPanel.Quit");
    const Rect yes = WidgetRect("ConfirmQuit", "MenuPanel.Yes");
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("1-MainMenu");
    ASSERT_FALSE(HasFailure());
    PlayStart(menu, LIVES_PANEL, "2-FlyIn");
    ASSERT_FALSE(HasFailure());

    // After the fly-in, with the gun firing: the ship flying right, then up, then one lane further
    // and left, each key held until the ship's icon on the lane maps has gone that way. A ship
    // flying into the formation may be lost within a second or two and the next one flies in; a
    // ship seen in another lane than it was is measured afresh from there.
    X("keydown space");
    MapPlace from;
    auto onMap = [&](const Shot& s)
    {
        from = ShipOnMap(s);
        return from.lane >= 0;
    };
    auto fly = [&](const char* key, const std::function<bool(const MapPlace&)>& gone, const char* what)
    {
        Await(onMap, "the ship on the lane maps");
        return KeyHoldAwait(
            key,
            [&](const Shot& s)
            {
                const MapPlace now = ShipOnMap(s);
                if (now.lane >= 0 && now.lane != from.lane)
                {
                    from = now;
                }
                return now.lane >= 0 && gone(now);
            },
            what);
    };
    Await([&](const Shot& s) { return onMap(s) && s.Brightness(SHIP) > SHIP_BRIGHTNESS; },
          "the ship in view after the fly-in");
    Shot previous = fly(
        "Right", [&](const MapPlace& now) { return AlongGet(from, now) >= 12.0; }, "the ship flying right");
    Keep(previous, "3-Shooting");
    ASSERT_FALSE(HasFailure());
    fly(
        "Up", [&](const MapPlace& now) { return now.y <= from.y - 6.0; }, "the ship climbing");
    ASSERT_FALSE(HasFailure());
    // A: the next lane, pressed in the frame after a shot showing the ship on the maps; pressed
    // again should that ship be lost before it took the key (a new one flies in, in the first lane).
    bool nextLane = false;
    for (int attempt = 0; attempt < 3 && !nextLane && !HasFailure(); ++attempt)
    {
        AwaitHeld(onMap, "the ship on the lane maps");
        const int lane = from.lane;
        KeyPress("a");
        previous =
            shots.Await([&](const Shot& s) { return ShipOnMap(s).lane > lane; }, RETRY_FRAMES, &nextLane);
    }
    EXPECT_TRUE(nextLane) << "never saw the ship in the next lane, last in " << previous.path;
    Keep(previous, "4-NextLane");
    ASSERT_FALSE(HasFailure());
    previous = fly(
        "Left", [&](const MapPlace& now) { return AlongGet(from, now) <= -12.0; }, "the ship flying left");
    X("keyup space");
    Keep(previous, "5-Left");
    ASSERT_FALSE(HasFailure());

    // Escape: the pause layer, its Quit button standing still over the frozen world. The key is
    // not taken while the screen fades (after a lost ship), so it is pressed again until seen.
    auto pausePill = [&](const Shot& s) { return PillCheck(s, pauseQuit); };
    const Shot paused =
        PressAwaitStill([&]() { KeyPress("Escape"); }, pauseQuit, previous, pausePill, "the pause layer");
    Keep(paused, "6-Pause");
    ASSERT_FALSE(HasFailure());

    // Quit: the confirmation replaces the pause layer (its Yes pill stands where the pause layer
    // shows part of its Quit button); Yes returns to the main menu.
    auto confirmed = [&](const Shot& s) { return PillCheck(s, yes); };
    ClickAwait(pauseQuit, confirmed, "the quit confirmation coming");
    Shot confirm = AwaitStill(yes, confirmed, "the quit confirmation");
    Keep(confirm, "7-ConfirmQuit");
    ASSERT_FALSE(HasFailure());
    ClickAwait(
        yes, [&](const Shot& s) { return s.ChangedShare(confirm, play) > 0.3; }, "the confirmation leaving");
    MainMenuAwait("8-MainMenuAgain");
    ASSERT_FALSE(HasFailure());

    // Quit: a clean shut-down with nothing logged.
    EXPECT_EQ(QuitClickAwait(), 0) << Output();
    EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "") << Output();
}

TEST_F(CorvathEndToEndTest, AGameLostToTheEndEntersItsNameInTheHighScoreTable)
{
    TestSupport::CommandRun("mkdir -p '" + saveFolder + "'");
    TestSupport::FileWrite(saveFolder + "HighScores.json", SEEDED_SCORES);
    // Keys held through the game press once (the display repeats no key): no repeated space
    // reaches the name entry.
    ProgramStart();
    const Rect ok = WidgetRect("NameEnter", "MenuPanel.OK");
    const Rect back = WidgetRect("HighScores", "Back");
    ASSERT_FALSE(HasFailure());
    const Shot menu = MainMenuAwait("G1-MainMenu");
    ASSERT_FALSE(HasFailure());
    PlayStart(menu, LIVES_PANEL, "G2-FlyIn");
    ASSERT_FALSE(HasFailure());

    // Flying right with the gun held runs the ship into the formation, shooting on the way; a lane
    // change every LANE_FRAMES (a change takes half of them) brings it to the others. Every ship is
    // lost within seconds, the game with the last. A ship that outlives the formation's fire for
    // 8 lane changes (the lives panel the same all along) has the gun let go, so that it meets
    // the enemies it would have shot. The keys go down once the fly-in has ended with the ship in
    // view.
    const uint32_t LANE_FRAMES = 60;
    Await([&](const Shot& s) { return s.Brightness(SHIP) > SHIP_BRIGHTNESS; }, "the ship in view");
    X("keydown space Right");
    Shot livesSeen;
    uint32_t laneFrame = 0;
    int changesLived = 0;
    bool gunHeld = true;
    bool kept = false;
    const char* const laneKeys[] = {"a", "a", "z", "z"};
    int turn = 0;
    bool met = false;
    Shot nameEntry = shots.Await(
        [&](const Shot& s)
        {
            if (!kept && s.Brightness(SHIP) > SHIP_BRIGHTNESS)
            {
                Keep(s, "G3-Playing");
                kept = true;
            }
            // The table's Back pill alone: the game ended without beating the table.
            if (PillCheck(s, ok) || PillCheck(s, back))
            {
                return true;
            }
            changesLived = s.ChangedShare(livesSeen, LIVES_PANEL) > 0.02 ? 0 : changesLived;
            livesSeen = s;
            if (s.frame >= laneFrame + LANE_FRAMES)
            {
                laneFrame = s.frame;
                ++changesLived;
                KeyHold(laneKeys[turn++ % 4], 1);
            }
            if (gunHeld && changesLived > 8)
            {
                X("keyup space");
                gunHeld = false;
            }
            return false;
        },
        FramesOf(300), &met);
    X("keyup space Right");
    if (!met)
    {
        Keep(nameEntry, "G9-LastSeen");
    }
    ASSERT_TRUE(met) << "never saw the end of the game\n" << Output();
    nameEntry = NameEntryAwait("G4-NameEntry");
    ASSERT_FALSE(HasFailure());

    // The name typed on the keyboard goes straight into the entry (cleared of whatever lane key
    // reached it as the game ended); OK shows the table with it.
    Keep(NameType(nameEntry), "G5-NameTyped");
    ASSERT_FALSE(HasFailure());
    auto table = [&](const Shot& s) { return PillCheck(s, back) && !PillCheck(s, ok); };
    ClickAwait(ok, table, "the name entry leaving");
    const Shot shown = AwaitStill(back, table, "the high-score table");
    Keep(shown, "G6-HighScores");
    ASSERT_FALSE(HasFailure());
    ClickAwait(
        back, [&](const Shot& s) { return s.ChangedShare(shown, play) > 0.3; }, "the table leaving");
    MainMenuAwait("G7-MainMenuAgain");
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(QuitClickAwait(), 0) << Output();
    EXPECT_EQ(TestSupport::FileRead(saveFolder + "Log.txt"), "") << Output();

    // The saved table: the new name in place of the lowest entry, which is gone.
    const std::string saved = TestSupport::FileRead(saveFolder + "HighScores.json");
    EXPECT_NE(saved.find("\"Tester\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"Juniper\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\"Larch\""), std::string::npos) << saved;
}

} // namespace
