#pragma once
// A game program on its real data, on a private X server of its own, driven through xdotool as a
// player would: started with a home folder of its own on a fixed frame step (every frame lasts
// FRAME_STEP_MS of game time, however long it takes) with its frame channel open (ProgramFrames),
// its screen read from its own screenshots (F9), keys held and the pointer moved for counted
// frames of the program, every wait bounded, clicks made by raw mouse motion (the program's cursor
// follows no absolute position) and the screenshots kept under the build folder in
// "artefacts/endtoend/<program>". A loaded machine slows the program down but changes nothing a
// frame does; steps that must come a known number of frames apart hold the program between them
// (AwaitHeld, ShotAfter). Main thread of the test only.

#include "DisplayTestSupport.h"
#include "ProgramDriver.h"
#include "ProgramShots.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmora
{
namespace TestSupport
{
// A button's pill at rest (the interface's orange) on both sides of its caption, at a sixteenth
// and an eighth of its width in from each end, three of the four (the pointer may rest over one):
// a layer's button shown, not one of another layer at that place.
bool PillCheck(const Shot& shot, const Rect& button);

// A thing on the screen told by its look: the colours of its art, where it may show.
struct Look
{
    // Where it may show (the view's units).
    Rect area;
    std::function<bool(const Rgb&)> colours;
    // How many pixels (sampled every second unit) must look like it for it to be seen.
    int least = 6;

    // Where it shows in the shot; a count of 0 when it is not seen there.
    Spot Find(const Shot& shot) const;
};

class ProgramEndToEndTest : public ::testing::Test
{
protected:
    // program: the built program's name ("corvath"); title: its window title and save folder
    // ("Corvath"); the main menu's layer and the dotted paths of its Play and quit buttons.
    ProgramEndToEndTest(const char* program, const char* title, const char* menuLayer = "MainMenu",
                        const char* playPath = "Play", const char* quitPath = "Exit")
        : programName(program), title(title), menuLayer(menuLayer), playPath(playPath), quitPath(quitPath)
    {
    }
    void SetUp() override;
    // Releases every key the tests hold.
    void TearDown() override;

    // The start of the names of the shots the running test keeps (a shell pattern); all by default.
    virtual std::string ShotPrefix() const { return ""; }
    // The folder the shots are kept in: "artefacts/endtoend/<program>" under the build folder.
    virtual std::string ArtefactFolderGet() const;

    // xdotool with the arguments; a failure is a test failure.
    static void X(const std::string& command);
    // The rectangle of the layer's widget at the dotted path, from the built layout.
    Rect WidgetRect(const std::string& layer, const std::string& path);
    // What the program wrote on its standard output and error.
    std::string Output();
    // The program started (on the fixed step, its frame channel open, the display's key repeat
    // off: a held key repeats in game time alone) and its window shown.
    void ProgramStart();
    // A high-score table in the save folder that any score beats (ten entries of -1).
    void LowTableWrite();
    // The program started from a folder of its own with archive beside it in place of its data
    // (the program hard-linked there, or copied across file systems).
    void ArchiveProgramFolderMake(const std::string& archive);

    Shot Await(const std::function<bool(const Shot&)>& ready, const char* what, int frameCount = WAIT_FRAMES);
    // Await, the program then held after the shot's frame: the test's next step (KeyHold, Taps,
    // a shot) starts from that frame, however long the test took to look at the shot.
    Shot AwaitHeld(const std::function<bool(const Shot&)>& ready, const char* what);
    // The next shot in which rect has held still over the last three shots (no fade,
    // transition or camera flight runs there).
    Shot AwaitStill(const Rect& rect, const std::function<bool(const Shot&)>& ready, const char* what,
                    int frameCount = WAIT_FRAMES);
    // The next shot in which less than share of rect (at Shot's default tolerance) has changed
    // over the last three shots and ready holds: a scene at rest where small things (a creature,
    // a swaying plant) may move, while a camera on the move changes most of it.
    Shot RestAwait(const Rect& rect, double share, const std::function<bool(const Shot&)>& ready,
                   const char* what, int frameCount = WAIT_FRAMES);
    // Presses (press) until rect holds still having changed from before by a third and ready
    // holds (a still scene alone is no layer): a key is not taken while the screen fades, so it is
    // pressed again (at most four times) when that has not been seen for RETRY_FRAMES.
    Shot PressAwaitStill(const std::function<void()>& press, const Rect& rect, const Shot& before,
                         const std::function<bool(const Shot&)>& ready, const char* what);
    void Keep(const Shot& shot, const char* name);
    // The pointer first into the top-left corner, then there, each move in a frame of its own.
    void PointerTo(int x, int y);
    // PointerTo, then ButtonPress.
    void Click(int x, int y);
    // The left button held down for CLICK_FRAMES frames of the program and let go.
    void ButtonPress();
    // The keys (xdotool names, blank-separated) held down for exactly frames frames of the
    // program, from a frame's start (a failure when the program could not be held).
    void KeyHold(const std::string& keys, int frames);
    // Each key in turn held down for a frame of the program and let go for the next, all within
    // one hold: no other frame runs between them.
    void Taps(const std::vector<std::string>& keys);
    // The program held before its next frame (or where a held wait left it), steps run (false
    // when a step failed; at: the frames begun, moved on by each Run), then the program let run
    // free; a failure naming what when the hold or a step failed.
    void HeldRun(const std::string& what, const std::function<bool(uint32_t*)>& steps);
    // The keys (xdotool names, blank-separated) held down until ready holds for a shot (or the
    // bound passes, a failure naming what), then let go; the last shot.
    Shot KeyHoldAwait(const std::string& keys, const std::function<bool(const Shot&)>& ready,
                      const char* what, int frameCount = WAIT_FRAMES);
    // The first shot in which the thing shows at least distance units further along (dx, dy) (1, 0:
    // to the right; 0, -1: up) than where it showed in from; a failure naming what, and where the
    // thing was seen, when it was not seen in from or no such shot came.
    Shot MoveAwait(const Look& thing, const Shot& from, int dx, int dy, double distance, const char* what,
                   int frameCount = WAIT_FRAMES);
    // The keys held down until MoveAwait holds, then let go; the last shot.
    Shot KeyMoveAwait(const std::string& keys, const Look& thing, const Shot& from, int dx, int dy,
                      double distance, const char* what);
    // The key held down for one frame of the program, the frame of the shot returned
    // (ProgramShots::Snap): a press every program state that takes keys sees.
    Shot KeyPress(const std::string& key);
    // The program held (where it waits, or before its next frame) let run frames frames, then a
    // shot of the frame after them; it stays held until a step lets it go or frames.Free(). Shots
    // taken so come a known number of frames apart however long the test looks at each.
    Shot ShotAfter(int frames);
    // The main menu fully in (its Play button standing still over the background), kept.
    virtual Shot MainMenuAwait(const char* name);
    // A click on the rectangle's centre, then the first shot for which ready holds. A click may
    // land while the program takes no input: when neither what it should bring nor a change of
    // most of the target's surroundings (its layer leaving; the pointer's hover changes the target
    // alone) has been seen for RETRY_FRAMES, it is clicked again (at most three times).
    Shot ClickAwait(const Rect& target, const std::function<bool(const Shot&)>& ready, const char* what);
    // The thing dragged from where it shows to (x, y) (the view's units) with the left button held,
    // then the first shot for which ready holds: dragged again from where it then shows (at most
    // three times) when neither that nor the thing moving has been seen for RETRY_FRAMES.
    Shot DragAwait(const Look& thing, int x, int y, const std::function<bool(const Shot&)>& ready,
                   const char* what);
    // Clicks the main menu's quit button until the program has ended (clicked again, at most three
    // times, while it runs on for RETRY_FRAMES); its exit status, -1 when it did not end.
    int QuitClickAwait();
    // Play: the fly-in over the world, the playing screen's panel changing where the main menu
    // showed something else, kept.
    Shot PlayStart(const Shot& menu, const Rect& panel, const char* name);

    // The name entry's panel up and at rest: its OK button shown and its field still (kept as
    // name when one is given).
    Shot NameEntryAwait(const char* name = nullptr, int frameCount = WAIT_FRAMES);
    // "Tester" typed into the name entry's field (cleared first; a key a frame, the program held
    // between them), shown as entry (a shot of the panel at rest) had it, until the field shows a
    // name: cleared and typed again when it has shown none for a long while. The shot of the name
    // shown.
    Shot NameType(const Shot& entry);
    // A game's end from the name entry: its panel awaited (NameEntryAwait), "Tester" typed
    // (NameType; the screen then kept as typedShot when one is named), OK, the high-score table
    // standing still at its Back button once tableReady holds (kept as tableShot), Back, the main
    // menu (MainMenuAwait, kept as menuShot) and Exit. Then the program's exit code is 0, its log
    // empty (with zeroScoreWarned, or holding only the warning of a table entry scored 0, which a
    // game that scored nothing enters) and "Tester" is in HighScores.json.
    void NameEnterToExit(const std::function<bool(const Shot&)>& tableReady, const char* tableShot,
                         const char* menuShot, bool zeroScoreWarned, const char* typedShot = nullptr);

    // A check of shots in turn: rect has held still over the last three and ready holds.
    static std::function<bool(const Shot&)> StillCheck(const Rect& rect,
                                                       const std::function<bool(const Shot&)>& ready);

    // The frames that last seconds of game time.
    static constexpr int FramesOf(double seconds)
    {
        return static_cast<int>(seconds * 1000.0 / FRAME_STEP_MS);
    }
    // How many frames an input the program may have missed (one given while it takes none: a
    // fade, a layer coming) is awaited before it is given again: far more than any of the games'
    // fades and transitions last, so that an input taken is never given twice.
    static const int RETRY_FRAMES = 600;
    // How many frames a click holds the button down.
    static const int CLICK_FRAMES = 3;

    std::string programName;
    // "NAME=value" entries the program is started with besides (and over) ProgramStart's own.
    std::vector<std::string> environmentMore;
    // The folder the program is started from; its archive lies at ../share/velmora/<program>/.
    std::string programFolder = VELMORA_BIN_DIR;
    std::string title;
    std::string menuLayer;
    std::string playPath;
    std::string quitPath;
    std::string artefactFolder;
    PrivateDisplay display{ProgramScreenGet()};
    TemporaryFolder home;
    ProgramDriver program;
    ProgramFrames frames;
    std::string saveFolder;
    ProgramShots shots{"", &frames};
    Rect play, quit;
};
} // namespace TestSupport
} // namespace Velmora
