#include "ProgramShots.h"

#include "Bitmap.h"
#include "BitmapLoaderPNG.h"
#include "BitmapManagerDefault.h"
#include "Box2.h"
#include "Debug.h"
#include "File.h"
#include "FileManagerStdio.h"
#include "JSONParser.h"
#include "JSONValue.h"
#include "Memory.h"
#include "Point2.h"
#include "TestSupport.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velmora
{
namespace TestSupport
{
namespace
{
// The frames the program runs between two shots of a wait at the least (a quarter of a second of
// its game time): shots come at the pace of the game, and a loaded machine spends no more of its
// time on them than a quiet one.
const uint32_t SHOT_SPACING_FRAMES = 16;

// Whether the process holds the file open (one of its descriptors leads to it).
bool OpenCheck(pid_t process, const std::string& path)
{
    char resolved[PATH_MAX];
    const std::string folder = "/proc/" + std::to_string(process) + "/fd";
    DIR* descriptors = opendir(folder.c_str());
    if (!descriptors || !realpath(path.c_str(), resolved))
    {
        if (descriptors)
        {
            closedir(descriptors);
        }
        return false;
    }
    bool open = false;
    while (dirent* entry = readdir(descriptors))
    {
        char target[PATH_MAX];
        const ssize_t length = readlink((folder + "/" + entry->d_name).c_str(), target, sizeof(target) - 1);
        if (length > 0)
        {
            target[length] = 0;
            open = open || std::strcmp(target, resolved) == 0;
        }
    }
    closedir(descriptors);
    return open;
}

// Whether the file ends in a PNG's closing chunk (an empty IEND with its checksum).
bool ClosingChunkCheck(const std::string& path)
{
    static const unsigned char CLOSING[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    FILE* file = std::fopen(path.c_str(), "rb");
    unsigned char tail[12];
    const bool read = file && std::fseek(file, -12, SEEK_END) == 0 && std::fread(tail, 1, 12, file) == 12;
    if (file)
    {
        std::fclose(file);
    }
    return read && std::memcmp(tail, CLOSING, sizeof(tail)) == 0;
}
} // namespace

Rect Shot::ViewGet() const
{
    Rect view;
    if (static_cast<long long>(width) * VIEW_HEIGHT >= static_cast<long long>(height) * VIEW_WIDTH)
    {
        view.height = height;
        view.width = height * VIEW_WIDTH / VIEW_HEIGHT;
    }
    else
    {
        view.width = width;
        view.height = width * VIEW_HEIGHT / VIEW_WIDTH;
    }
    view.x = (width - view.width) / 2;
    view.y = (height - view.height) / 2;
    return view;
}

Rgb Shot::PixelAt(int x, int y) const
{
    // The pixel under the unit's centre.
    const Rect view = ViewGet();
    const int px = view.x + (2 * x + 1) * view.width / (2 * VIEW_WIDTH);
    const int py = view.y + (2 * y + 1) * view.height / (2 * VIEW_HEIGHT);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pixels.data()) + (py * width + px) * 3;
    return {p[0], p[1], p[2]};
}

Rgb Shot::At(int x, int y) const
{
    return PixelAt(x, y);
}

template <class Visit>
void Shot::Sample(const Rect& rect, int step, Visit visit) const
{
    if (EmptyCheck())
    {
        return;
    }
    for (int y = std::max(rect.y, 0); y < std::min(rect.y + rect.height, VIEW_HEIGHT); y += step)
    {
        for (int x = std::max(rect.x, 0); x < std::min(rect.x + rect.width, VIEW_WIDTH); x += step)
        {
            visit(x, y);
        }
    }
}

Rect Shot::Whole() const
{
    Rect rect;
    rect.width = VIEW_WIDTH;
    rect.height = VIEW_HEIGHT;
    return rect;
}

namespace
{
int Difference(const Rgb& a, const Rgb& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
} // namespace

double Shot::ChangedShare(const Shot& other, const Rect& rect, int step, int tolerance) const
{
    if (other.width != width || other.height != height || EmptyCheck())
    {
        return 1.0;
    }
    int changed = 0;
    int total = 0;
    Sample(rect, step,
           [&](int x, int y)
           {
               changed += Difference(PixelAt(x, y), other.PixelAt(x, y)) > tolerance;
               ++total;
           });
    return total ? static_cast<double>(changed) / total : 0.0;
}

double Shot::EdgeShare(const Rect& rect, int step, int tolerance) const
{
    int edges = 0;
    int total = 0;
    // The pixels with one a step to their right within the rectangle.
    const Rect left{rect.x, rect.y, std::min(rect.x + rect.width, VIEW_WIDTH) - step - rect.x, rect.height};
    Sample(left, step,
           [&](int x, int y)
           {
               edges += Difference(PixelAt(x, y), PixelAt(x + step, y)) > tolerance;
               ++total;
           });
    return total ? static_cast<double>(edges) / total : 0.0;
}

double Shot::Brightness(const Rect& rect) const
{
    double sum = 0;
    int total = 0;
    Sample(rect, 4,
           [&](int x, int y)
           {
               const Rgb c = PixelAt(x, y);
               sum += (c.r + c.g + c.b) / 3.0;
               ++total;
           });
    return total ? sum / total : 0.0;
}

Spot Shot::Find(const Rect& rect, const std::function<bool(const Rgb&)>& looks, int step) const
{
    Spot spot;
    Sample(rect, step,
           [&](int x, int y)
           {
               if (looks(PixelAt(x, y)))
               {
                   spot.x += x;
                   spot.y += y;
                   ++spot.count;
               }
           });
    if (spot.count)
    {
        spot.x /= spot.count;
        spot.y /= spot.count;
    }
    return spot;
}

void XdotoolRun(const std::string& command)
{
    CommandRun("xdotool " + command + " >/dev/null 2>&1");
}

Shot ProgramShots::Snap(const std::string& keys, bool keepHeld)
{
    Shot shot;
    uint32_t at = 0;
    if (!frames || !frames->Hold(&at))
    {
        return shot;
    }
    // The frame after the hold sees the screenshot key pressed and writes its picture before it
    // ends. Until one does (a program not yet taking keys, a pass without a frame), the key is let
    // go for a frame and pressed again for the next, for WAIT_FRAMES frames at most.
    const uint32_t until = at + WAIT_FRAMES;
    keySend("keydown " + keys + " F9");
    bool ran = frames->Run(1, &at);
    while (ran && !NewestShotRead(&shot) && at < until)
    {
        keySend("keyup F9");
        ran = frames->Run(1, &at);
        if (ran)
        {
            keySend("keydown F9");
            ran = frames->Run(1, &at);
        }
    }
    keySend("keyup F9 " + keys);
    if (!keepHeld || shot.EmptyCheck())
    {
        frames->Free();
    }
    return shot;
}

std::string ProgramShots::ShotPathGet(int number) const
{
    char name[32];
    std::snprintf(name, sizeof(name), "Snap%04d.png", number);
    return saveFolder + name;
}

bool ProgramShots::NewestShotRead(Shot* shot)
{
    struct stat status;
    int next = count;
    while (stat(ShotPathGet(next).c_str(), &status) == 0)
    {
        ++next;
    }
    if (next == count || !ShotRead(ShotPathGet(next - 1), shot, writer))
    {
        return false;
    }
    count = next;
    shot->frame = frames->ShotFrameGet(next - 1);
    return true;
}

Shot ProgramShots::Await(const std::function<bool(const Shot&)>& ready, int frameCount, bool* met,
                         bool keepHeld)
{
    Shot shot;
    const auto end = WaitEndGet(TEST_WAIT_BUDGET_SECONDS);
    const uint32_t until = frames->BegunGet() + static_cast<uint32_t>(frameCount);
    bool done = false;
    bool going = true;
    while (!done && going)
    {
        shot = Snap("", keepHeld);
        done = !shot.EmptyCheck() && ready(shot);
        if (!done)
        {
            // A shot that did not come ends the wait only once the program stopped or the frames
            // ran out: the next is taken from where the program is.
            frames->Free();
            const uint32_t from = shot.EmptyCheck() ? frames->BegunGet() : shot.frame;
            going = from < until && std::chrono::steady_clock::now() < end &&
                    frames->BegunAwait(from + SHOT_SPACING_FRAMES);
        }
    }
    if (met)
    {
        *met = done;
    }
    return shot;
}

void ProgramShots::Keep(const Shot& shot, const std::string& folder, const std::string& name)
{
    if (!shot.path.empty())
    {
        CommandRun("mkdir -p '" + folder + "' && cp '" + shot.path + "' '" + folder + "/" + name + ".png'");
    }
}

bool ProgramShots::ShotRead(const std::string& path, Shot* shot, pid_t writer)
{
    // The program writes the file in place: it is read only once closed, and complete.
    if ((writer > 0 && OpenCheck(writer, path)) || !ClosingChunkCheck(path))
    {
        return false;
    }
    FileManagerStdio files;
    File* file = files.Open(path.c_str(), FileManager::OPEN_READ, HEAP_TEMP);
    if (!file)
    {
        return false;
    }
    DebugWarningEncounteredReset();
    Bitmap* picture = BitmapLoaderPNG::instance.Load(file, theAllocatorDefault, HEAP_DEFAULT, HEAP_TEMP);
    files.Close(file);
    const bool usable = picture && picture->FormatGet() == Bitmap::RGB8;
    if (usable)
    {
        shot->width = picture->SizeGet().x;
        shot->height = picture->SizeGet().y;
        shot->pixels.assign(static_cast<const char*>(picture->DataGet()), shot->width * shot->height * 3);
        shot->path = path;
    }
    if (picture)
    {
        BitmapManagerDefault::instance.Unload(picture);
    }
    return usable;
}

namespace
{
// The child of widget named name; null when none.
JSONValue* ChildGet(JSONValue* widget, const std::string& name)
{
    JSONValue* children = widget->ElementGet("Children");
    for (int i = 0; children && i < children->SizeGet(); ++i)
    {
        JSONValue* child = children->ElementGet(i);
        JSONValue* childName = child ? child->ElementGet("Name") : nullptr;
        const char* text = childName ? static_cast<const char*>(*childName) : nullptr;
        if (text && name == text)
        {
            return child;
        }
    }
    return nullptr;
}

// A widget's absolute position from its parent's: "Position" is absolute, "PositionOffset"
// relative.
Point2<float> PositionGet(JSONValue* widget, const Point2<float>& parent)
{
    JSONValue* position = widget->ElementGet("Position");
    if (position && position->Point2FCheck())
    {
        return *position;
    }
    JSONValue* offset = widget->ElementGet("PositionOffset");
    if (offset && offset->Point2FCheck())
    {
        Point2<float> relative = *offset;
        return Point2<float>(parent.x + relative.x, parent.y + relative.y);
    }
    return parent;
}
} // namespace

namespace
{
// The widget at the dotted path of the layout file with its absolute position, handed to use()
// while the layout is loaded; false when the file or the path is missing, else use()'s answer.
template <class Use>
bool LayoutWidgetUse(const std::string& layoutPath, const std::string& widgetPath, Use use)
{
    MemoryFileManager files;
    files.files["Layout.json"] = FileRead(layoutPath);
    JSONParser parser;
    JSONValue* layout =
        files.files["Layout.json"].empty() ? nullptr : parser.Load("Layout", &files, HEAP_DEFAULT, HEAP_TEMP);
    if (!layout)
    {
        return false;
    }
    JSONValue* widget = layout;
    Point2<float> position(0, 0);
    size_t start = 0;
    while (widget && start <= widgetPath.size())
    {
        size_t dot = widgetPath.find('.', start);
        std::string name =
            widgetPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        widget = ChildGet(widget, name);
        if (widget)
        {
            position = PositionGet(widget, position);
        }
        start = dot == std::string::npos ? widgetPath.size() + 1 : dot + 1;
    }
    const bool found = widget && use(widget, position);
    layout->Deinit();
    delete layout;
    return found;
}
} // namespace

bool LayoutRectGet(const std::string& layoutPath, const std::string& widgetPath, Rect* rect)
{
    return LayoutWidgetUse(layoutPath, widgetPath,
                           [rect](JSONValue* widget, const Point2<float>& position)
                           {
                               JSONValue* bounds = widget->ElementGet("Bounds");
                               if (!bounds || !bounds->Box2FCheck())
                               {
                                   return false;
                               }
                               Box2<float> box = *bounds;
                               rect->x = static_cast<int>(position.x + box.x);
                               rect->y = static_cast<int>(position.y + box.y);
                               rect->width = static_cast<int>(box.width);
                               rect->height = static_cast<int>(box.height);
                               return true;
                           });
}

bool LayoutPositionGet(const std::string& layoutPath, const std::string& widgetPath, int* x, int* y)
{
    return LayoutWidgetUse(layoutPath, widgetPath,
                           [x, y](JSONValue*, const Point2<float>& position)
                           {
                               *x = static_cast<int>(position.x);
                               *y = static_cast<int>(position.y);
                               return true;
                           });
}
} // namespace TestSupport
} // namespace Velmora
