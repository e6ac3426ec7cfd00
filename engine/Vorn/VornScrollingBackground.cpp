/*
 * Scrolls a picture by whole pixels and draws it as two pieces that together cover its full size.
 * Init loads the picture and derives the scale, the time per pixel and the direction; Update turns
 * elapsed time into a scroll position and lets CopiesGet lay out the pieces, which Draw then
 * reads. One axis scrolls at a time, with x taking precedence over y whenever it has a time per
 * pixel.
 */
#include "Vorn/VornScrollingBackground.h"

#include "Debug.h"
#include "FileManager.h"
#include "ImageManagerOpenGL.h"
#include "ImageOpenGL.h"
#include "JSONValue.h"
#include "Platform/Screen.h"
#include "Vorn/VornManagerOpenGL.h"

#include <cmath>

namespace Velmora
{
// Converts pixels per second to whole milliseconds per pixel, dropping the sign: 40 and -40 both
// give 25. A result of 0 means that the axis does not scroll, as for speeds below a thousandth or
// NaN.
int VornScrollingBackground::MsPerPixelGet(float speed)
{
    const float magnitude = std::fabs(speed);
    return magnitude >= 1.0f / 1000.0f ? static_cast<int>(std::fmin(1000.0f / magnitude, 1.0e9f)) : 0;
}

Point2<float> VornScrollingBackground::PictureSizeGet()
{
    if (!image)
    {
        return Point2<float>();
    }
    const Box2<float>* bounds = image->BoundsGet();
    return Point2<float>(bounds->width, bounds->height);
}

void VornScrollingBackground::Init(JSONValue* description)
{
    name = *description->Get("Name");
    const char* file = *description->Get("Filename");
    image = file ? ImageManagerOpenGL::instance.Load(file, 0, nullptr, HEAP_DEFAULT, theFiles, HEAP_TEMP)
                 : nullptr;
    const Point2<float> size = PictureSizeGet();
    // Written as a negated test so that a NaN size is refused too. It also catches a null image,
    // for which PictureSizeGet returns a default point.
    if (!(size.x > 0.0f && size.y > 0.0f))
    {
        // Each once a run with the definition's file: every level of it makes the background anew.
        WarningOncePrintf("%s: Scrolling background \"%s\": no picture, no background\n",
                          description->FileNameGet(), file ? file : "");
        Deinit();
        visible = false;
        return;
    }
    Point2<float> percent =
        description->Point2FCheck("SizePercent") ? *description->Get("SizePercent") : Point2<float>();
    sizePercent = Point2<float>(percent.x / 100.0f, percent.y / 100.0f);
    const Box2<float>& viewport = VornManagerOpenGL::instance.viewport;
    // Scale that makes the picture fill the given share of the viewport: a viewport 800 wide, a
    // picture of 200 and 50 percent give 800 / 200 * 0.5 = 2, drawn 400 wide.
    scale = Point2<float>(viewport.width / size.x * sizePercent.x, viewport.height / size.y * sizePercent.y);
    Point2<float> speed = description->Point2FCheck("Speed") ? *description->Get("Speed") : Point2<float>();
    if (speed.x < 0.0f || speed.y < 0.0f)
    {
        WarningOncePrintf("%s: Scrolling background \"%s\": a negative Speed scrolls the other way\n",
                          description->FileNameGet(), name ? name : "");
    }
    msPerPixelX = MsPerPixelGet(speed.x);
    msPerPixelY = MsPerPixelGet(speed.y);
    // MsPerPixelGet loses the sign, so it is kept here, taken from the axis that scrolls: a speed
    // of (0, -20) gives -1.
    direction = (msPerPixelX != 0 ? speed.x : speed.y) < 0.0f ? -1.0f : 1.0f;
    // Lays out the pieces at scroll 0, so that Draw has something to show before the first step of
    // Update.
    CopiesGet(0.0f, msPerPixelX != 0, size, scale, copySource, copyPosition);
}

void VornScrollingBackground::Deinit()
{
    if (image)
    {
        ImageManagerOpenGL::instance.Unload(image);
        image = nullptr;
    }
    name = nullptr;
}

// Sources are in picture pixels, positions in scaled units. With a width of 256, a scroll of 56
// and a scale of 2, the first piece shows pixels 56 to 255 at 0 and the second shows the first 56
// pixels at 200 * 2 = 400. The scroll must lie from 0 to the length, or a piece gets a negative
// size.
void VornScrollingBackground::CopiesGet(float scroll, bool horizontal, const Point2<float>& size,
                                        const Point2<float>& scale, Box2<float> sources[2],
                                        Point2<float> positions[2])
{
    positions[0] = Point2<float>();
    if (horizontal)
    {
        sources[0] = Box2<float>(scroll, 0.0f, size.x - scroll, size.y);
        sources[1] = Box2<float>(0.0f, 0.0f, scroll, size.y);
        positions[1] = Point2<float>((size.x - scroll) * scale.x, 0.0f);
    }
    else
    {
        sources[0] = Box2<float>(0.0f, scroll, size.x, size.y - scroll);
        sources[1] = Box2<float>(0.0f, 0.0f, size.x, scroll);
        positions[1] = Point2<float>(0.0f, (size.y - scroll) * scale.y);
    }
}

void VornScrollingBackground::Update(unsigned dt)
{
    elapsed += dt;
    const bool horizontal = msPerPixelX != 0;
    const unsigned step = static_cast<unsigned>(horizontal ? msPerPixelX : msPerPixelY);
    const Point2<float> size = PictureSizeGet();
    const float length = horizontal ? size.x : size.y;
    // A step of 0 has to leave here, before the division. Time shorter than a step stays in
    // elapsed and counts towards the next call.
    if (step == 0 || !(length > 0.0f) || elapsed < step)
    {
        return;
    }
    scrollPosition += direction * static_cast<float>(elapsed / step);
    // The remainder is kept so that no time is lost: with a step of 25, 60 elapsed milliseconds
    // move 2 pixels and leave 10.
    elapsed %= step;
    scrollPosition = std::fmod(scrollPosition, length);
    // fmod keeps the sign of its first argument, so scrolling backwards can leave a negative
    // position: -3 on a length of 256 becomes 253.
    if (scrollPosition < 0.0f)
    {
        scrollPosition += length;
    }
    CopiesGet(scrollPosition, horizontal, size, scale, copySource, copyPosition);
}

void VornScrollingBackground::Draw()
{
    if (!visible || !image)
    {
        return;
    }
    Screen& screen = Screen::instance;
    for (int i = 0; i < 2; ++i)
    {
        // At scroll 0 the second piece has no extent, as the first covers the whole picture.
        if (copySource[i].width <= 0.0f || copySource[i].height <= 0.0f)
        {
            continue;
        }
        screen.MatrixPush();
        // The position already includes the scale, as CopiesGet multiplied it in.
        screen.MatrixPreTranslate(Point3<float>(copyPosition[i].x, copyPosition[i].y, 0.0f));
        if (scale.x != 1.0f || scale.y != 1.0f)
        {
            screen.MatrixPreScale(Point3<float>(scale.x, scale.y, 1.0f));
        }
        image->Draw(copySource[i], Point2<float>(), COLOR_RGBA8_WHITE, 0.0f);
        screen.MatrixPop();
    }
}
} // namespace Velmora
