#pragma once
// Helpers for the tests that draw: a private X server, a windowed screen, reading the frame back,
// and writers of the picture files the engine reads (PNG, ".tex", ".img").

#include "Bitmap.h"
#include "ColorRGBA8.h"
#include "Point2.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace Velmora
{
namespace TestSupport
{
// An X server of this process alone, started with -displayfd; DISPLAY names it while it lives.
// For tests that use focus, full screen or display modes, which belong to the whole display.
class PrivateDisplay
{
public:
    explicit PrivateDisplay(const char* screen = "1280x1024x24");
    ~PrivateDisplay();
    bool StartedCheck() const { return !name.empty(); }
    // ":N".
    std::string name;

private:
    pid_t pid = -1;
    std::string previousDisplay;
    bool hadDisplay = false;
};

// The screen of the private X server the tests give a program they run full screen:
// VELMORA_PROGRAM_SCREEN ("1280x800x24", say) when set, else 1024x768 at 24 bits. The programs
// show their view at any size (tests/support/ProgramShots.h).
const char* ProgramScreenGet();

// Memory, the event manager and a windowed Screen::instance of gameSize with the given vertical
// sync, alerts to standard error.
void ScreenStart(const Point2<int>& gameSize, bool vsync = false);
void ScreenStop();

// Straight 8-bit RGBA pixels, top row first.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<ColorRGBA8> pixels;

    Picture() {}
    Picture(int w, int h, const ColorRGBA8& fill = ColorRGBA8()) : width(w), height(h), pixels(w * h, fill) {}
    ColorRGBA8& At(int x, int y) { return pixels[y * width + x]; }
    const ColorRGBA8& At(int x, int y) const { return pixels[y * width + x]; }
};

// The colours of the back buffer, top row first (alpha 255).
Picture FrameRead();
// Whether two colours differ by at most tolerance in every channel.
bool ColorNear(const ColorRGBA8& a, const ColorRGBA8& b, int tolerance);
// The number of pixels of a that differ from b by more than tolerance (sizes must match).
int PixelsDifferentCount(const Picture& a, const Picture& b, int tolerance);
// The bytes of a PNG file of the picture (with alpha when withAlpha).
std::string PngBytes(const Picture& picture, bool withAlpha = true);
// The picture's pixels premultiplied by alpha, truncated as the engine does.
Picture PreMultiplied(const Picture& picture);
// A raw deflate stream of data.
std::string RawDeflate(const std::string& data);
// A ".tex" file: the 4-byte payload size, then the payload (format, width, height, pixels) as a
// raw deflate stream. statedSize replaces the payload size when not negative.
std::string TexBytes(Bitmap::Format format, int width, int height, const std::string& pixels,
                     long long statedSize = -1);

// One segment of an ".img" file.
struct ImgSegment
{
    int textureWidth;
    int textureHeight;
    float positionX, positionY;
    float regionX, regionY, regionWidth, regionHeight;
    // The texture's pixels in the file's format.
    std::string pixels;
};
// An ".img" payload (not yet compressed) and a whole ".img" file.
std::string ImgPayload(Bitmap::Format format, const std::vector<ImgSegment>& segments);
std::string ImgBytes(Bitmap::Format format, const std::vector<ImgSegment>& segments);
// The container around a payload.
std::string ContainerBytes(const std::string& payload, long long statedSize = -1);
// RGBA8 bytes of a picture region (x, y, w, h) placed in a zero-filled texture of tw x th.
std::string TexturePixels(const Picture& picture, int x, int y, int w, int h, int tw, int th);
} // namespace TestSupport
} // namespace Velmora
