/*
 * Drives a game program with xdotool input and judges the outcome from its screenshots. SetUp
 * reads the menu's button rectangles; ProgramStart then launches the program and ties the shots to
 * its process and frame channel, which the later steps rely on. Input of a counted length goes
 * through HeldRun, which lets the program advance only by the frames asked for. The waits test
 * shot after shot against a predicate and, when it is never met, add a non-fatal failure with the
 * program's output. Clicks, drags and typing combine both, repeating an input after a bounded wait
 * without the wanted effect.
 */
#include "ProgramEndToEnd.h"

#include "Memory.h"
#include "Platform/Clock.h"
#include "Platform/FrameChannel.h"

#include <algorithm>
#include <memory>
#include <set>

namespace Velmora
{
namespace TestSupport
{
namespace
{
// The share of the name entry's field (every unit) that a typed name changes from the empty
// field, and that changes between two shots of the field at rest (the cursor blinking).
const double NAME_SHOWN_SHARE = 0.01;
// Half of NAME_SHOWN_SHARE, so a change large enough to be a name is never taken for rest.
const double NAME_REST_SHARE = 0.005;
} // namespace

bool PillCheck(const Shot& shot, const Rect& button)
{
    if (shot.EmptyCheck())
    {
        return false;
    }
    int orange = 0;
    // For a button at x 100 with width 160 the samples lie at 110, 120, 240 and 250, clear of a
    // caption in the middle.
    for (int x : {button.x + button.width / 16, button.x + button.width / 8, button.x + button.width * 7 / 8,
                  button.x + button.width * 15 / 16})
    {
        const Rgb c = shot.At(x, button.CentreY());
        orange += c.r > 200 && c.g > 90 && c.g < 215 && c.b < 110 ? 1 : 0;
    }
    return orange >= 3;
}

Spot Look::Find(const Shot& shot) const
{
    const Spot spot = shot.Find(area, colours);
    // Too few matching pixels give an empty Spot, so callers need only test count and a few stray
    // pixels of a like colour do not pass for the thing.
    return spot.count >= least ? spot : Spot();
}

void ProgramEndToEndTest::SetUp()
{
    QuibMemoryInit();
    ASSERT_TRUE(display.StartedCheck()) << "Xvfb did not start";
    artefactFolder = ArtefactFolderGet();
    // A test's shots start afresh once per run; each test clears only the names it keeps, so a
    // test run in a process of its own leaves the others' shots.
    static std::set<std::string> cleared;
    const std::string prefix = ShotPrefix();
    if (cleared.insert(artefactFolder + "/" + prefix).second)
    {
        // The prefix stands outside the quotes so that the shell expands its pattern characters
        // along with the star. An empty prefix clears every PNG in the folder.
        CommandRun("mkdir -p '" + artefactFolder + "' && rm -f '" + artefactFolder + "'/" + prefix + "*.png");
    }
    // This must agree with the XDG_DATA_HOME that ProgramStart passes, which is the data folder
    // under the same home.
    saveFolder = home.PathGet() + "data/Velmora/" + title + "/";
    play = WidgetRect(menuLayer, playPath);
    quit = WidgetRect(menuLayer, quitPath);
}

std::string ProgramEndToEndTest::ArtefactFolderGet() const
{
    return std::string(VELMORA_BIN_DIR "/../artefacts/endtoend/") + programName;
}

void ProgramEndToEndTest::TearDown()
{
    // Calls CommandRun directly, not X, so that a release that does not succeed adds no failure to
    // the test.
    CommandRun("xdotool keyup Left Right Up Down space a b z Escape >/dev/null 2>&1");
}

void ProgramEndToEndTest::X(const std::string& command)
{
    EXPECT_EQ(CommandRun("xdotool " + command + " >/dev/null 2>&1"), 0) << command;
}

Rect ProgramEndToEndTest::WidgetRect(const std::string& layer, const std::string& path)
{
    const std::string layouts =
        std::string(VELMORA_BIN_DIR "/../share/velmora/") + programName + "/Graphics/GUI/";
    Rect rect;
    // A function that returns a value cannot use ASSERT, so a path not found is a non-fatal
    // failure and the caller goes on with the rectangle as it stands. NameEnterToExit checks
    // HasFailure after its lookups for this reason.
    EXPECT_TRUE(LayoutRectGet(layouts + layer + "/Widgets.json", path, &rect)) << layer << "." << path;
    return rect;
}

std::string ProgramEndToEndTest::Output()
{
    return FileRead(home.PathGet() + "out.txt");
}

void ProgramEndToEndTest::ArchiveProgramFolderMake(const std::string& archive)
{
    const std::string prefix = home.PathGet() + "archive";
    const std::string archiveFolder = prefix + "/share/velmora/" + programName;
    const std::string built = std::string(VELMORA_BIN_DIR) + "/" + programName;
    // A hard link cannot cross file systems, hence the copy as a fallback. Since a failure here
    // returns at once, programFolder changes only when the whole folder is in place; call this
    // before ProgramStart, which reads it.
    ASSERT_EQ(CommandRun("mkdir -p '" + prefix + "/bin' '" + archiveFolder + "' && ln -s '" + archive +
                         "' '" + archiveFolder + "/resource.dat' && (ln '" + built + "' '" + prefix +
                         "/bin/' 2>/dev/null || cp '" + built + "' '" + prefix + "/bin/')"),
              0);
    programFolder = prefix + "/bin";
}

void ProgramEndToEndTest::ProgramStart()
{
    // The channel is opened before the program starts because its variables and its descriptor are
    // both handed to Start.
    ASSERT_TRUE(frames.Open([this] { return program.RunningCheck(); }));
    ASSERT_EQ(CommandRun("xset r off"), 0);
    std::vector<std::string> environment = {
        "HOME=" + home.PathGet(), "XDG_DATA_HOME=" + home.PathGet() + "data",
        "SDL_VIDEODRIVER=x11",    "ALSOFT_DRIVERS=null",
        "VELMORA_ALERTS=stderr",  "LSAN_OPTIONS=suppressions=" VELMORA_SOURCE_DIR "/scripts/lsan.supp"};
    for (const std::string& variable : frames.VariablesGet())
    {
        environment.push_back(variable);
    }
    // Start sets the entries in order and a later one replaces an earlier one of the same name, so
    // the test's own entries must come last.
    environment.insert(environment.end(), environmentMore.begin(), environmentMore.end());
    ASSERT_TRUE(program.Start(programFolder + "/" + programName, environment, home.PathGet() + "out.txt",
                              {frames.DescriptorGet()}));
    // The member was built without a save folder or a process id. Both are known only now, so it
    // is replaced before the first shot is taken.
    shots = ProgramShots(saveFolder, &frames, program.PidGet());
    ASSERT_TRUE(program.WindowAwait(title)) << Output();
    // Whenever the window showed, the test's first step meets the program at its first frame.
    ASSERT_TRUE(frames.StartHeldAwait()) << "not held at its first frame\n" << Output();
}

void ProgramEndToEndTest::LowTableWrite()
{
    ASSERT_EQ(CommandRun("mkdir -p '" + saveFolder + "'"), 0);
    std::string table = "{\"HighScores\": [";
    for (int i = 0; i < 10; i++)
    {
        table += std::string(i ? ", " : "") + "{\"Score\": -1, \"Name\": \"Nobody\"}";
    }
    FileWrite(saveFolder + "HighScores.json", table + "]}\n");
}

Shot ProgramEndToEndTest::Await(const std::function<bool(const Shot&)>& ready, const char* what,
                                int frameCount)
{
    bool met = false;
    Shot shot = shots.Await(ready, frameCount, &met);
    if (!met)
    {
        // The failure is non-fatal and the last shot is still returned, so a test that must not go
        // on checks HasFailure itself.
        ADD_FAILURE() << "never saw " << what << "\n" << Output();
    }
    return shot;
}

Shot ProgramEndToEndTest::AwaitHeld(const std::function<bool(const Shot&)>& ready, const char* what)
{
    bool met = false;
    Shot shot = shots.Await(ready, WAIT_FRAMES, &met, true);
    if (!met)
    {
        ADD_FAILURE() << "never saw " << what << "\n" << Output();
    }
    return shot;
}

std::function<bool(const Shot&)>
ProgramEndToEndTest::StillCheck(const Rect& rect, const std::function<bool(const Shot&)>& ready)
{
    struct Seen
    {
        Shot previous;
        int still = 0;
    };
    // std::function may copy the lambda, so the count and the previous shot live in shared state
    // that all copies use. One check therefore serves one wait; a new wait needs a new check.
    auto seen = std::make_shared<Seen>();
    return [seen, rect, ready](const Shot& s)
    {
        // Two quiet comparisons in a row span three shots: changed shares of 0.2, 0.001 and 0.002
        // give counts of 0, 1 and 2, and only then is ready asked. One larger change starts the
        // count again.
        seen->still = s.ChangedShare(seen->previous, rect, 1, 12) < 0.005 ? seen->still + 1 : 0;
        seen->previous = s;
        return seen->still >= 2 && ready(s);
    };
}

Shot ProgramEndToEndTest::AwaitStill(const Rect& rect, const std::function<bool(const Shot&)>& ready,
                                     const char* what, int frameCount)
{
    return Await(StillCheck(rect, ready), what, frameCount);
}

Shot ProgramEndToEndTest::RestAwait(const Rect& rect, double share,
                                    const std::function<bool(const Shot&)>& ready, const char* what,
                                    int frameCount)
{
    Shot previous;
    int still = 0;
    return Await(
        [&](const Shot& s)
        {
            // Counts as StillCheck does but against the caller's share. Plain locals are enough
            // here, since the lambda is not used after Await returns.
            still = s.ChangedShare(previous, rect) < share ? still + 1 : 0;
            previous = s;
            return still >= 2 && ready(s);
        },
        what, frameCount);
}

Shot ProgramEndToEndTest::PressAwaitStill(const std::function<void()>& press, const Rect& rect,
                                          const Shot& before, const std::function<bool(const Shot&)>& ready,
                                          const char* what)
{
    // A press taken shows still within a few frames (a layer over a world it stops); a press is
    // made again only when none has been seen for far longer than that, since a second press
    // taken would undo the first.
    auto changed = [&](const Shot& s) { return s.ChangedShare(before, rect) > 0.3 && ready(s); };
    bool met = false;
    Shot shot;
    for (int attempt = 0; attempt < 4 && !met; ++attempt)
    {
        press();
        // Each attempt gets a new StillCheck, so stillness seen before this press does not count
        // towards it.
        shot = shots.Await(StillCheck(rect, changed), RETRY_FRAMES, &met);
    }
    if (!met)
    {
        ADD_FAILURE() << "never saw " << what << "\n" << Output();
    }
    return shot;
}

void ProgramEndToEndTest::Keep(const Shot& shot, const char* name)
{
    ProgramShots::Keep(shot, artefactFolder, name);
}

void ProgramEndToEndTest::HeldRun(const std::string& what, const std::function<bool(uint32_t*)>& steps)
{
    uint32_t at = 0;
    // The steps run only when the hold succeeded, and Free follows in either case, so a failed
    // step does not leave the program held. As each call ends with Free, frames may run between
    // two calls in a row, as between the move and the press in Click; inputs that need a fixed
    // spacing belong in one call.
    const bool ran = frames.Hold(&at) && steps(&at);
    frames.Free();
    EXPECT_TRUE(ran) << "the program could not be held to " << what << "\n" << Output();
}

void ProgramEndToEndTest::PointerTo(int x, int y)
{
    // A frame applies the sum of its motion, clamped: the corner and the move each need one.
    HeldRun("move the pointer",
            [&](uint32_t* at)
            {
                // The overshoot pins the pointer in the corner, which makes the relative move that
                // follows an absolute position. Within a single frame, a move to x 400 would sum
                // to -2600 and leave the pointer at 0.
                X("mousemove_relative -- -3000 -3000");
                const bool cornered = frames.Run(1, at);
                X("mousemove_relative -- " + std::to_string(x) + " " + std::to_string(y));
                return cornered && frames.Run(1, at);
            });
}

void ProgramEndToEndTest::Click(int x, int y)
{
    PointerTo(x, y);
    ButtonPress();
}

void ProgramEndToEndTest::ButtonPress()
{
    HeldRun("click",
            [&](uint32_t* at)
            {
                X("mousedown 1");
                const bool ran = frames.Run(CLICK_FRAMES, at);
                // Sent even when the frames did not run, so the button is not left down for the
                // steps that follow.
                X("mouseup 1");
                return ran;
            });
}

void ProgramEndToEndTest::KeyHold(const std::string& keys, int frameCount)
{
    HeldRun("hold " + keys,
            [&](uint32_t* at)
            {
                X("keydown " + keys);
                const bool ran = frames.Run(frameCount, at);
                // The release is sent while the program is still held, so no further frame starts
                // with the keys down.
                X("keyup " + keys);
                return ran;
            });
}

void ProgramEndToEndTest::Taps(const std::vector<std::string>& keys)
{
    HeldRun("tap keys",
            [&](uint32_t* at)
            {
                bool ran = true;
                for (const std::string& key : keys)
                {
                    X("keydown " + key);
                    // After a failed frame no more are run, but each key is still released. The
                    // frame with the key up separates equal keys in a row, such as the BackSpaces
                    // of NameType; three keys take six frames.
                    ran = ran && frames.Run(1, at);
                    X("keyup " + key);
                    ran = ran && frames.Run(1, at);
                }
                return ran;
            });
}

Shot ProgramEndToEndTest::KeyHoldAwait(const std::string& keys, const std::function<bool(const Shot&)>& ready,
                                       const char* what, int frameCount)
{
    X("keydown " + keys);
    // The program runs freely here, so how many frames the keys stay down depends on when ready
    // holds. Await returns even when it fails, so the release below is always reached.
    Shot shot = Await(ready, what, frameCount);
    X("keyup " + keys);
    return shot;
}

Shot ProgramEndToEndTest::MoveAwait(const Look& thing, const Shot& from, int dx, int dy, double distance,
                                    const char* what, int frameCount)
{
    const Spot start = thing.Find(from);
    if (!start.count)
    {
        ADD_FAILURE() << "never saw " << what << ": not seen in " << from.path << " to start from\n"
                      << Output();
        return from;
    }
    Spot last;
    bool met = false;
    const Shot shot = shots.Await(
        [&](const Shot& s)
        {
            last = thing.Find(s);
            // Measures the way travelled along (dx, dy): with 0, -1 a thing going from y 300 to y
            // 260 has moved (260 - 300) * -1 = 40 units. The direction should have length 1, or
            // distance is scaled by it. The count is tested first because the position of a thing
            // not seen means nothing.
            return last.count && (last.x - start.x) * dx + (last.y - start.y) * dy >= distance;
        },
        frameCount, &met);
    if (!met)
    {
        ADD_FAILURE() << "never saw " << what << ": from " << start.x << ", " << start.y << " in "
                      << from.path
                      << (last.count ? " to " + std::to_string(last.x) + ", " + std::to_string(last.y)
                                     : std::string(" to nowhere"))
                      << " in " << shot.path << "\n"
                      << Output();
    }
    return shot;
}

Shot ProgramEndToEndTest::KeyMoveAwait(const std::string& keys, const Look& thing, const Shot& from, int dx,
                                       int dy, double distance, const char* what)
{
    X("keydown " + keys);
    Shot shot = MoveAwait(thing, from, dx, dy, distance, what);
    X("keyup " + keys);
    return shot;
}

Shot ProgramEndToEndTest::KeyPress(const std::string& key)
{
    return shots.Snap(key);
}

Shot ProgramEndToEndTest::ShotAfter(int frameCount)
{
    uint32_t at = 0;
    // With a frameCount of 0 no frames are run first and the next one is shot. Only the failure
    // path lets the program go; after success it stays held.
    if (!frames.Hold(&at) || (frameCount > 0 && !frames.Run(frameCount, &at)))
    {
        frames.Free();
        ADD_FAILURE() << "the program could not be held for a shot\n" << Output();
        return Shot();
    }
    return shots.Snap("", true);
}

Shot ProgramEndToEndTest::MainMenuAwait(const char* name)
{
    // The strip above the Play button, less a gap of 20: a button at y 300 gives a height of 280.
    // For a button at y 40 or higher up the height is 20, so the strip is never empty.
    const Rect above{0, 0, 1024, play.y > 40 ? play.y - 20 : 20};
    // The button's outline and label in place: a loading screen showing the menu's backdrop is
    // as still and as bright there, but smooth.
    Shot menu = AwaitStill(
        play,
        [&](const Shot& s)
        { return s.Brightness(above) > 8 && s.Brightness(play) > 40 && s.EdgeShare(play) > 0.03; },
        "the main menu");
    Keep(menu, name);
    return menu;
}

Shot ProgramEndToEndTest::NameEntryAwait(const char* name, int frameCount)
{
    const Rect field = WidgetRect("NameEnter", "MenuPanel.NameEntry");
    const Rect ok = WidgetRect("NameEnter", "MenuPanel.OK");
    // The field alone could be still before the panel is there; the OK button's pill shows that
    // this layer is up.
    const Shot entry = AwaitStill(
        field, [&](const Shot& s) { return PillCheck(s, ok); }, "the name entry", frameCount);
    if (name)
    {
        Keep(entry, name);
    }
    return entry;
}

void ProgramEndToEndTest::NameEnterToExit(const std::function<bool(const Shot&)>& tableReady,
                                          const char* tableShot, const char* menuShot, bool zeroScoreWarned,
                                          const char* typedShot)
{
    const Rect nameEntry = WidgetRect("NameEnter", "MenuPanel.NameEntry");
    const Rect nameOk = WidgetRect("NameEnter", "MenuPanel.OK");
    const Rect back = WidgetRect("HighScores", "Back");
    // The helpers report failures without ending the test, so these checks stop the sequence at
    // the first broken step instead of letting each later one run into its own bound. They return
    // from this function only, and the caller goes on.
    ASSERT_FALSE(HasFailure());
    const Shot entry = NameEntryAwait();
    ASSERT_FALSE(HasFailure());
    const Shot typed = NameType(entry);
    if (typedShot)
    {
        Keep(typed, typedShot);
    }
    ASSERT_FALSE(HasFailure());
    // OK again while the name entry stays (the field, which the button's hover leaves alone): a
    // click may land while the program takes no input.
    ClickAwait(
        nameOk, [&](const Shot& s) { return s.ChangedShare(typed, nameEntry) > 0.3; },
        "the name entry closing");
    const Shot table = AwaitStill(back, tableReady, "the high-score table");
    Keep(table, tableShot);
    ASSERT_FALSE(HasFailure());
    // The table's shot is compared where the main menu's Play button will appear, so the change
    // seen is the table giving way there.
    ClickAwait(
        back, [&](const Shot& s) { return s.ChangedShare(table, play) > 0.3; }, "the table leaving");
    MainMenuAwait(menuShot);
    ASSERT_FALSE(HasFailure());
    // The program has to end before its log and score table are read, so that both are complete.
    EXPECT_EQ(QuitClickAwait(), 0) << Output();
    const std::string log = FileRead(saveFolder + "Log.txt");
    if (zeroScoreWarned)
    {
        EXPECT_TRUE(log.empty() || log == "High score list is missing data for high score 0\n")
            << log << Output();
    }
    else
    {
        EXPECT_EQ(log, "") << Output();
    }
    EXPECT_NE(FileRead(saveFolder + "HighScores.json").find("Tester"), std::string::npos);
}

Shot ProgramEndToEndTest::NameType(const Shot& entry)
{
    const Rect field = WidgetRect("NameEnter", "MenuPanel.NameEntry");
    // Its text in place of the empty field's blinking cursor, and the field at rest (the keys
    // all taken): a name changes a share of the field the cursor alone does not.
    Shot previous;
    auto shown = [&](const Shot& s)
    {
        const bool rest = s.ChangedShare(previous, field, 1) < NAME_REST_SHARE;
        // Replaced on every shot, before the result is known, so that rest is judged between
        // neighbouring shots and not against an old one.
        previous = s;
        return rest && s.ChangedShare(entry, field, 1) > NAME_SHOWN_SHARE;
    };
    // The field holds at most eight characters: whatever reached it before (a game's key as it
    // ended, an earlier attempt) is wiped first. Each key is typed in a frame of its own, the
    // program held between them.
    std::vector<std::string> keys(8, "BackSpace");
    // Eight BackSpaces and six letters make 14 keys, which Taps spreads over 28 frames. As the
    // wipe comes first, a repeated attempt ends with the same name and not with one appended to
    // the last.
    keys.insert(keys.end(), {"shift+t", "e", "s", "t", "e", "r"});
    bool met = false;
    Shot shot;
    for (int attempt = 0; attempt < 3 && !met; ++attempt)
    {
        Taps(keys);
        shot = shots.Await(shown, RETRY_FRAMES, &met);
    }
    if (!met)
    {
        ADD_FAILURE() << "never saw the name typed into the field\n" << Output();
    }
    return shot;
}

Shot ProgramEndToEndTest::ClickAwait(const Rect& target, const std::function<bool(const Shot&)>& ready,
                                     const char* what)
{
    bool met = false;
    bool taken = false;
    Shot shot;
    // The target with as much again of its surroundings on each side: a hover lighting the target
    // (or a glow round it) changes less than half of it, its layer leaving most.
    const int margin = std::max(target.width, target.height) / 2;
    // A target of 200 by 60 has a margin of 100, giving 400 by 260: the target is 12000 of 104000
    // units, so a change within it stays far below the half that counts as a click taken.
    const Rect around{target.x - margin, target.y - margin, target.width + 2 * margin,
                      target.height + 2 * margin};
    // A click that was taken ends the loop even when ready does not hold yet, since a second click
    // could land on whatever came up.
    for (int attempt = 0; attempt < 3 && !met && !taken; ++attempt)
    {
        // The target and its surroundings as they are before the click: a click taken changes
        // them (its layer leaves) or brings what it should.
        PointerTo(target.CentreX(), target.CentreY());
        // Shot with the pointer already on the target, so the hover belongs to the picture
        // compared against and does not count as an effect of the click.
        const Shot pointed = shots.Snap();
        ButtonPress();
        shot = shots.Await([&](const Shot& s) { return ready(s) || s.ChangedShare(pointed, around) > 0.5; },
                           RETRY_FRAMES, &taken);
        // ready is asked again about the same shot, so it must be a plain test of that shot; a
        // counting check such as StillCheck would count it twice.
        met = taken && ready(shot);
    }
    if (taken && !met)
    {
        // The click had an effect but the awaited screen is not there yet, so only the waiting
        // goes on, with the longer bound.
        shot = shots.Await(ready, WAIT_FRAMES, &met);
    }
    if (!met)
    {
        ADD_FAILURE() << "never saw " << what << "\n" << Output();
    }
    return shot;
}

Shot ProgramEndToEndTest::DragAwait(const Look& thing, int x, int y,
                                    const std::function<bool(const Shot&)>& ready, const char* what)
{
    bool met = false;
    Shot shot = shots.Snap();
    for (int attempt = 0; attempt < 3 && !met; ++attempt)
    {
        // Looked up again on each attempt, since an earlier drag may have left the thing
        // elsewhere. When it is not seen, the loop ends and the failure below is reported.
        const Spot from = thing.Find(shot);
        if (!from.count)
        {
            break;
        }
        const int startX = static_cast<int>(from.x);
        const int startY = static_cast<int>(from.y);
        PointerTo(startX, startY);
        // The press, then each step of the move in steps (as a hand moves), shown in a frame of
        // the program (a shot taken after it) before the next.
        X("mousedown 1");
        shots.Snap();
        for (int step = 1; step <= 4; ++step)
        {
            // Each step is the difference of two rounded positions, so no rounding is lost: a way
            // of 10 is sent as 2, 3, 2 and 3, where a plain quarter would add up to 8.
            X("mousemove_relative -- " +
              std::to_string((x - startX) * step / 4 - (x - startX) * (step - 1) / 4) + " " +
              std::to_string((y - startY) * step / 4 - (y - startY) * (step - 1) / 4));
            shots.Snap();
        }
        X("mouseup 1");
        bool moved = false;
        shot = shots.Await(
            [&](const Shot& s)
            {
                const Spot now = thing.Find(s);
                // The two axes' shifts are added and must exceed 8 units, so a thing that merely
                // sways a little is not taken for one that was dragged.
                moved = now.count && std::abs(now.x - from.x) + std::abs(now.y - from.y) > 8.0;
                return ready(s) || moved;
            },
            RETRY_FRAMES, &met);
        // Await also sets met when the thing has only moved, so it is set again from ready alone.
        met = ready(shot);
        if (moved && !met)
        {
            // A thing that moved may still be on its way to what ready asks for. The longer wait
            // comes first, and the next drag only when that has run out too.
            shot = shots.Await(ready, WAIT_FRAMES, &met);
        }
    }
    if (!met)
    {
        ADD_FAILURE() << "never saw " << what << "\n" << Output();
    }
    return shot;
}

int ProgramEndToEndTest::QuitClickAwait()
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        Click(quit.CentreX(), quit.CentreY());
        // The pause before another click is counted in the program's frames, so a slow machine
        // does not bring the next click early; Await's own bound in seconds ends it if frames stop
        // coming.
        const uint32_t from = frames.BegunGet();
        ProgramDriver::Await([&]
                             { return !program.RunningCheck() || frames.BegunGet() >= from + RETRY_FRAMES; });
        if (!program.RunningCheck())
        {
            break;
        }
    }
    // For a program already ended this returns the recorded status at once. One still running
    // after the third click gets WAIT_SECONDS more, is then killed, and gives -1.
    return program.Wait(WAIT_SECONDS);
}

Shot ProgramEndToEndTest::PlayStart(const Shot& menu, const Rect& panel, const char* name)
{
    // The menu's own shot is the reference, so panel should be a place where the two screens
    // differ: nearly a third of it has to change before the click counts as having worked.
    Shot flyIn = ClickAwait(
        play, [&](const Shot& s) { return s.ChangedShare(menu, panel) > 0.3; }, "the game screen");
    Keep(flyIn, name);
    return flyIn;
}
} // namespace TestSupport
} // namespace Velmora
