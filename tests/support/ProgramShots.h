#pragma once
// The screenshots a running program of the project saves on F9 ("Snap0000.png", "Snap0001.png"
// ... in its save folder), asked for through xdotool and read back, and the places of a layer's
// widgets read from the layer's layout file. Main thread of the test only; a failed step returns
// an empty shot or false and leaves the files as they are.

#include "TestWait.h"

#include <functional>
#include <string>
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

// A screenshot's pixels (RGB, top row first).
struct Shot
{
    int width = 0;
    int height = 0;
    std::string pixels;
    std::string path;

    bool EmptyCheck() const { return pixels.empty(); }
    Rgb At(int x, int y) const;
    // The share (0 to 1) of the rectangle's pixels, sampled every step pixels, that differ from
    // the other shot's by more than tolerance summed over the channels; 1 when the sizes differ.
    double ChangedShare(const Shot& other, const Rect& rect, int step = 2, int tolerance = 48) const;
    // The mean of the three channels over the rectangle, sampled every 4 pixels.
    double Brightness(const Rect& rect) const;
    // The share of the rectangle's pixels (every step-th) that differ from the pixel step to their
    // right by more than tolerance summed over the channels: outlines and text score, a smooth
    // backdrop does not.
    double EdgeShare(const Rect& rect, int step = 2, int tolerance = 60) const;
    Rect Whole() const;
};

class ProgramShots
{
public:
    // saveFolder ends in "/"; writer, the program writing the screenshots (its process id), when
    // known.
    explicit ProgramShots(const std::string& saveFolder, pid_t writer = -1)
        : saveFolder(saveFolder), writer(writer)
    {
    }

    // Holds F9 until the next screenshot has been written and read, pressing it again when the
    // program missed the press; empty when none came within the wait bound (TestWait.h). When
    // several came, the newest.
    Shot Snap();
    // Takes screenshots until ready(shot) holds; the last one either way (the bound is seconds).
    // Between two, as long a rest as the last one took to come: the program spends at most half
    // its time writing them.
    Shot Await(const std::function<bool(const Shot&)>& ready, double seconds = WAIT_SECONDS,
               bool* met = nullptr);
    // Copies the shot's file to folder/name.png.
    static void Keep(const Shot& shot, const std::string& folder, const std::string& name);
    // The PNG file once its writer has finished with it (it ends in the closing chunk and the
    // writer, when known, holds it open no longer); false when unfinished or unreadable.
    static bool ShotRead(const std::string& path, Shot* shot, pid_t writer = -1);

private:
    std::string ShotPathGet(int number) const;
    // Reads the newest of the screenshots numbered from count on, and counts past it.
    bool NewestShotRead(Shot* shot);

    std::string saveFolder;
    pid_t writer = -1;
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
