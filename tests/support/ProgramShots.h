#pragma once
// The screenshots a running program of the project saves on F9 ("Snap0000.png", "Snap0001.png"
// ... in its save folder), asked for through xdotool at a frame its frame channel holds it before
// and read back with the frame they show, and the places of a layer's
// widgets read from the layer's layout file. Main thread of the test only; a failed step returns
// an empty shot or false and leaves the files as they are.

#include "ProgramFrames.h"
#include "TestWait.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <sys/types.h>

namespace Velmora
{
namespace TestSupport
{
struct Rgb
{
    int r, g, b;
};

// A screen rectangle in pixels.
struct Rect
{
    int x = 0, y = 0, width = 0, height = 0;
    int CentreX() const { return x + width / 2; }
    int CentreY() const { return y + height / 2; }
};

// The games' view: the screen they lay out and draw in these units. A display of another size
// shows it scaled to its height or width, whichever fits, centred, its aspect kept.
const int VIEW_WIDTH = 1024;
const int VIEW_HEIGHT = 768;

// Where a thing shows: the number of sampled pixels that look like it and their centre.
struct Spot
{
    int count = 0;
    double x = 0.0, y = 0.0;
};

// A screenshot's pixels (RGB, top row first). Places and rectangles are in the view's units
// (VIEW_WIDTH by VIEW_HEIGHT, the games' layouts' units) whatever the display's size; a step of
// one unit samples a pixel of each unit.
struct Shot
{
    int width = 0;
    int height = 0;
    std::string pixels;
    std::string path;
    // The program's frame it shows (ProgramFrames: frames begun when it was made); 0 when unknown.
    uint32_t frame = 0;

    bool EmptyCheck() const { return pixels.empty(); }
    // The pixels the view fills.
    Rect ViewGet() const;
    Rgb At(int x, int y) const;
    // The share (0 to 1) of the rectangle's pixels, sampled every step units, that differ from
    // the other shot's by more than tolerance summed over the channels; 1 when the sizes differ.
    double ChangedShare(const Shot& other, const Rect& rect, int step = 2, int tolerance = 48) const;
    // The mean of the three channels over the rectangle, sampled every 4 units.
    double Brightness(const Rect& rect) const;
    // The share of the rectangle's pixels (every step-th unit) that differ from the pixel a step to
    // their right by more than tolerance summed over the channels: outlines and text score, a
    // smooth backdrop does not.
    double EdgeShare(const Rect& rect, int step = 2, int tolerance = 60) const;
    // The pixels of the rectangle (every step-th unit) for which looks holds: how many, and their
    // centre.
    Spot Find(const Rect& rect, const std::function<bool(const Rgb&)>& looks, int step = 2) const;
    // The whole view.
    Rect Whole() const;

private:
    // Calls visit(x, y) for the rectangle's units, every step-th, within the view.
    template <class Visit>
    void Sample(const Rect& rect, int step, Visit visit) const;
    // The pixel of a unit of the view.
    Rgb PixelAt(int x, int y) const;
};

// Runs xdotool with the arguments, its output discarded.
void XdotoolRun(const std::string& command);

class ProgramShots
{
public:
    // saveFolder ends in "/"; frames, the program's frame channel, through which shots are taken;
    // writer, the program writing the screenshots (its process id), when known.
    // keySend: what sends an xdotool command ("keydown F9"); xdotool itself by default.
    ProgramShots(const std::string& saveFolder, ProgramFrames* frames, pid_t writer = -1,
                 std::function<void(const std::string&)> keySend = XdotoolRun)
        : saveFolder(saveFolder), writer(writer), frames(frames), keySend(std::move(keySend))
    {
    }

    // The next screenshot, of the frame after the program has been held (ProgramFrames): F9 is
    // pressed for that frame, which writes the picture before it ends, then let go; with keys
    // (xdotool names, blank-separated), those are held down for that frame alone (a frame that
    // made no picture is given another press, the keys held on, frame by frame). Empty when the
    // program could not be held or ended, or no picture came within WAIT_FRAMES frames. With
    // keepHeld, the program stays held after the shot's frame (until ProgramFrames::Free or a step
    // that ends in it; not after an empty shot).
    Shot Snap(const std::string& keys = "", bool keepHeld = false);
    // Takes screenshots until ready(shot) holds; the last one either way. The bound: the program
    // has run frameCount frames since the wait began, a shot did not come (the program ended or
    // stopped making progress) or the test's wait budget is spent. Between two shots the program
    // runs a quarter of a second of its game time at the least; a shot that did not come is taken
    // again while the program makes frames. With keepHeld, the program stays held after the shot
    // ready held for.
    Shot Await(const std::function<bool(const Shot&)>& ready, int frameCount = WAIT_FRAMES,
               bool* met = nullptr, bool keepHeld = false);
    // Copies the shot's file to folder/name.png.
    static void Keep(const Shot& shot, const std::string& folder, const std::string& name);
    // The PNG file once its writer has finished with it (it ends in the closing chunk and the
    // writer, when known, holds it open no longer); false when unfinished or unreadable.
    static bool ShotRead(const std::string& path, Shot* shot, pid_t writer = -1);

private:
    std::string ShotPathGet(int number) const;
    // Reads the newest of the screenshots numbered from count on (its frame from the channel),
    // and counts past it.
    bool NewestShotRead(Shot* shot);

    std::string saveFolder;
    pid_t writer = -1;
    ProgramFrames* frames;
    std::function<void(const std::string&)> keySend;
    int count = 0;
};

// The rectangle (absolute "Position" plus "Bounds") of the widget at the dotted path below the
// layer in the layout file layoutPath ("Graphics/GUI/Pause/Widgets.json" of a data tree); false
// when the file, the path or a rectangle is missing.
bool LayoutRectGet(const std::string& layoutPath, const std::string& widgetPath, Rect* rect);
// The absolute position of the widget at the dotted path (one without "Bounds", a sprite, for one);
// false when the file or the path is missing.
bool LayoutPositionGet(const std::string& layoutPath, const std::string& widgetPath, int* x, int* y);
} // namespace TestSupport
} // namespace Velmora
