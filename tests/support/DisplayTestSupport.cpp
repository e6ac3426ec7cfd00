/*
 * Lets tests draw on a display of their own, read back what was drawn and build image files for
 * the loaders. PrivateDisplay starts an Xvfb server and points DISPLAY at it, so it has to exist
 * before ScreenStart for the screen to open there. FrameRead then copies the frame buffer into a
 * Picture that the comparison helpers take. The file builders nest: TexBytes and ImgBytes lay out
 * a payload, and ContainerBytes puts a size before it and compresses it with RawDeflate.
 */
#include "DisplayTestSupport.h"

#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "EventManager.h"
#include "File.h"
#include "Platform/Screen.h"
#include "LittleEndian.h"
#include "Memory.h"
#include "TestSupport.h"
#include "TestWait.h"

#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

namespace Velmora
{
namespace TestSupport
{
// The child becomes the server and inherits the pipe's writing end, whose number -displayfd names.
// The parent reads the display number from the other end up to a line break, so "99" becomes the
// name ":99". On failure the name stays empty and DISPLAY is left alone.
PrivateDisplay::PrivateDisplay(const char* screen)
{
    int fds[2];
    if (pipe(fds) != 0)
    {
        return;
    }
    pid = fork();
    if (pid == 0)
    {
        close(fds[0]);
        int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0)
        {
            dup2(devNull, 1);
            dup2(devNull, 2);
        }
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // Reached only when the server could not be started. _exit skips the exit handlers and
        // stream buffers copied from the parent.
        _exit(127);
    }
    // While the parent held this end open, a server that died would not end the pipe, and the loop
    // below would wait out its whole time.
    close(fds[1]);
    if (pid < 0)
    {
        close(fds[0]);
        return;
    }
    // The server writes its number once it takes clients; on a loaded machine that may take long,
    // and a server that failed closes the pipe at once.
    std::string number;
    const auto end = WaitEndGet();
    for (char c = 0; c != '\n';)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd waiting = {fds[0], POLLIN, 0};
        // With no time left the result is 0, which is handled like a timeout; an interrupted poll
        // is repeated with the time that remains.
        const int ready = left.count() > 0 ? poll(&waiting, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR)
        {
            continue;
        }
        if (ready <= 0 || read(fds[0], &c, 1) != 1)
        {
            // Drops digits already read, so that a number cut short is not taken for a display.
            number.clear();
            break;
        }
        if (c != '\n')
        {
            number += c;
        }
    }
    close(fds[0]);
    if (number.empty())
    {
        // Also runs when the child has already exited: waitpid is still needed to reap it, and the
        // -1 keeps the destructor from signalling that process id again.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = -1;
        return;
    }
    name = ":" + number;
    const char* previous = getenv("DISPLAY");
    hadDisplay = previous != nullptr;
    // Kept as a copy, because the setenv below may invalidate the pointer getenv returned.
    previousDisplay = previous ? previous : "";
    setenv("DISPLAY", name.c_str(), 1);
    unsetenv("XAUTHORITY");
}

PrivateDisplay::~PrivateDisplay()
{
    if (pid > 0)
    {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    if (hadDisplay)
    {
        setenv("DISPLAY", previousDisplay.c_str(), 1);
    }
    else if (!name.empty())
    {
        unsetenv("DISPLAY");
    }
}

const char* ProgramScreenGet()
{
    const char* screen = getenv("VELMORA_PROGRAM_SCREEN");
    return screen && *screen ? screen : "1024x768x24";
}

void ScreenStart(const Point2<int>& gameSize, bool vsync)
{
    QuibMemoryInit();
    // The 0 keeps a value the caller's environment already has.
    setenv("VELMORA_ALERTS", "stderr", 0);
    EventManager::instance.Init(HEAP_DEFAULT);
    ScreenParameters parameters;
    parameters.fullScreen = false;
    parameters.gameSize = gameSize;
    parameters.vsync = vsync;
    parameters.windowTitle = "Velmora test";
    Screen::instance.Init(&parameters);
}

void ScreenStop()
{
    // Takes down in the reverse order of ScreenStart.
    Screen::instance.Deinit();
    EventManager::instance.Deinit();
}

Picture FrameRead()
{
    Screen& screen = Screen::instance;
    Bitmap* copy = BitmapManagerDefault::instance.BitmapCreate(Bitmap::RGB8, HEAP_TEMP);
    copy->Allocate(screen.frameBufferSize, Bitmap::RGB8, theAllocatorDefault);
    screen.ScreenshotCopy(copy);
    Picture picture(screen.frameBufferSize.x, screen.frameBufferSize.y);
    const unsigned char* data = static_cast<const unsigned char*>(copy->DataGet());
    // Reads three bytes a pixel with no gap between rows. The copy has no alpha, so each pixel is
    // made opaque.
    for (ColorRGBA8& pixel : picture.pixels)
    {
        pixel = ColorRGBA8(data[0], data[1], data[2], 255);
        data += 3;
    }
    BitmapManagerDefault::instance.Unload(copy);
    return picture;
}

bool ColorNear(const ColorRGBA8& a, const ColorRGBA8& b, int tolerance)
{
    return abs(a.red - b.red) <= tolerance && abs(a.green - b.green) <= tolerance &&
           abs(a.blue - b.blue) <= tolerance && abs(a.alpha - b.alpha) <= tolerance;
}

int PixelsDifferentCount(const Picture& a, const Picture& b, int tolerance)
{
    if (a.width != b.width || a.height != b.height)
    {
        // Sizes that differ give -1, so 0 always means that every pixel matched.
        return -1;
    }
    int count = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
    {
        if (!ColorNear(a.pixels[i], b.pixels[i], tolerance))
        {
            ++count;
        }
    }
    return count;
}

std::string PngBytes(const Picture& picture, bool withAlpha)
{
    Bitmap::Format format = withAlpha ? Bitmap::RGBA8 : Bitmap::RGB8;
    Bitmap* bitmap = BitmapManagerDefault::instance.BitmapCreate(format, HEAP_TEMP);
    bitmap->Allocate(Point2<int>(picture.width, picture.height), format, theAllocatorDefault);
    unsigned char* data = static_cast<unsigned char*>(bitmap->DataGet());
    for (const ColorRGBA8& pixel : picture.pixels)
    {
        *data++ = pixel.red;
        *data++ = pixel.green;
        *data++ = pixel.blue;
        if (withAlpha)
        {
            *data++ = pixel.alpha;
        }
    }
    MemoryFileManager files;
    File* file = files.Open("picture.png", FileManager::OPEN_WRITE, HEAP_TEMP);
    BitmapLoaderPNG::instance.Save(bitmap, file, HEAP_TEMP);
    files.Close(file);
    BitmapManagerDefault::instance.Unload(bitmap);
    return files.files["picture.png"];
}

Picture PreMultiplied(const Picture& picture)
{
    Picture result = picture;
    for (ColorRGBA8& pixel : result.pixels)
    {
        // Integer division rounds down: 200 at alpha 128 gives 25600 / 255 = 100. Alpha itself is
        // kept.
        pixel.red = static_cast<unsigned char>(pixel.red * pixel.alpha / 255);
        pixel.green = static_cast<unsigned char>(pixel.green * pixel.alpha / 255);
        pixel.blue = static_cast<unsigned char>(pixel.blue * pixel.alpha / 255);
    }
    return result;
}

std::string RawDeflate(const std::string& data)
{
    z_stream stream;
    memset(&stream, 0, sizeof(stream));
    // The negative window size makes zlib write bare deflate data, without its header and
    // checksum.
    deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::string output(deflateBound(&stream, data.size()) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(&output[0]);
    stream.avail_out = static_cast<uInt>(output.size());
    // One call is enough, because the output has at least the deflateBound size for these
    // settings.
    deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return output;
}

// Writes the payload's uncompressed size as four bytes before the deflate data. A statedSize of 0
// or more is written instead of the real size, so a test can make the two disagree.
std::string ContainerBytes(const std::string& payload, long long statedSize)
{
    std::string file;
    LittleEndian32Append(
        &file, static_cast<uint32_t>(statedSize >= 0 ? statedSize : static_cast<long long>(payload.size())));
    return file + RawDeflate(payload);
}

std::string TexBytes(Bitmap::Format format, int width, int height, const std::string& pixels,
                     long long statedSize)
{
    std::string payload;
    LittleEndian32Append(&payload, static_cast<uint32_t>(format));
    LittleEndian32Append(&payload, static_cast<uint32_t>(width));
    LittleEndian32Append(&payload, static_cast<uint32_t>(height));
    payload += pixels;
    return ContainerBytes(payload, statedSize);
}

std::string ImgPayload(Bitmap::Format format, const std::vector<ImgSegment>& segments)
{
    std::string payload;
    LittleEndian32Append(&payload, static_cast<uint32_t>(segments.size()));
    LittleEndian32Append(&payload, static_cast<uint32_t>(format));
    for (const ImgSegment& segment : segments)
    {
        // Each segment starts on a multiple of 4 within the payload. The first starts at 8 and its
        // pixels at 8 + 36 = 44; with 5 bytes of pixels it ends at 49, so the next starts at 52.
        // Nothing is added after the last.
        while (payload.size() % 4)
        {
            payload.push_back('\0');
        }
        LittleEndian32Append(&payload, static_cast<uint32_t>(segment.textureWidth));
        LittleEndian32Append(&payload, static_cast<uint32_t>(segment.textureHeight));
        LittleEndianFloatAppend(&payload, segment.positionX);
        LittleEndianFloatAppend(&payload, segment.positionY);
        LittleEndianFloatAppend(&payload, segment.regionX);
        LittleEndianFloatAppend(&payload, segment.regionY);
        LittleEndianFloatAppend(&payload, segment.regionWidth);
        LittleEndianFloatAppend(&payload, segment.regionHeight);
        LittleEndian32Append(&payload, static_cast<uint32_t>(segment.pixels.size()));
        payload += segment.pixels;
    }
    return payload;
}

std::string ImgBytes(Bitmap::Format format, const std::vector<ImgSegment>& segments)
{
    return ContainerBytes(ImgPayload(format, segments));
}

// Copies the w by h area at x, y into the top left of a tw by th RGBA texture and leaves the rest
// zero. The area must fit the texture, as nothing here clips it. With tw 4, row 1 and column 2
// land at (4 + 2) * 4 = 24.
std::string TexturePixels(const Picture& picture, int x, int y, int w, int h, int tw, int th)
{
    std::string pixels(static_cast<size_t>(tw) * th * 4, '\0');
    for (int row = 0; row < h; ++row)
    {
        for (int column = 0; column < w; ++column)
        {
            const ColorRGBA8& pixel = picture.At(x + column, y + row);
            char* out = &pixels[(static_cast<size_t>(row) * tw + column) * 4];
            out[0] = static_cast<char>(pixel.red);
            out[1] = static_cast<char>(pixel.green);
            out[2] = static_cast<char>(pixel.blue);
            out[3] = static_cast<char>(pixel.alpha);
        }
    }
    return pixels;
}
} // namespace TestSupport
} // namespace Velmora
